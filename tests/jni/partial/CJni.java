package org.pavex2dx.cpp;

/** Lacks all methods but one. */
public class CJni {
    public static void onEvent(String name, String value) { System.out.println("onEvent " + name + " " + value); }
}
