-- The next release of the same library, installed in another folder.
package defs is
  constant WIDTH : natural := 6;
end package defs;
