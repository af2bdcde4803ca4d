// Carries quillmoss's resources for the tests; does nothing when run.
int main()
{
    return 0;
}
