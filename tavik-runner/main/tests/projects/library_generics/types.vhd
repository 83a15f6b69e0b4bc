-- Types of the bench's generics, in a library of their own.
package types is
  type mode_t is (fast, slow, \Weird Mode\, 'x');
  type freq_t is range 0 to 1_000_000_000
    units
      hz;
      khz = 1000 hz;
      mhz = 1000 khz;
    end units;
  subtype small_t is integer range -5 to 5;
  type tag_t is array (1 to 3) of character;
  type bits_t is array (natural range <>) of bit;
  type modes_t is array (mode_t range <>) of bit;
  type text_t is array (integer range <>) of character;
end package types;
