-- The first release of the definitions of library defs.
package defs is
  constant WIDTH : natural := 5;
end package defs;
