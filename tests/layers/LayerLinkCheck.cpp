// Nothing to run: linking this with one game layer and the layers below it is the check.
int main() { return 0; }
