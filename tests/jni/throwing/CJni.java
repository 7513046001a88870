package org.pavex2dx.cpp;

/** Throws from every call. */
public class CJni {
    public static int pavexGetValue(int code) { throw new RuntimeException(); }
    public static void onEvent(String name, String value) {
        System.out.println("onEvent " + name + " " + value);
        throw new RuntimeException();
    }
}
