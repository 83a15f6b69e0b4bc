-- The unit named as top is a package.
package tb is
  constant width : natural := 8;
end package tb;
