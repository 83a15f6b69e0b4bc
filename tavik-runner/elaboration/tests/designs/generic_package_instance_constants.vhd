-- Two instances of a generic package with a body, with other constants: the body's constants, subtypes
-- and subprograms of each instance read that instance's generics.
package generic_fifo_pkg is
  generic (WIDTH : positive; DEPTH : positive := 4);
  subtype word_t is bit_vector(WIDTH - 1 downto 0);
  constant CAPACITY : natural := DEPTH * 2;
  function width_of return natural;
  function ones return word_t;
  procedure describe(name : string);
end package;

package body generic_fifo_pkg is
  constant BITS : natural := WIDTH * CAPACITY;
  function width_of return natural is
  begin
    return WIDTH;
  end function;
  function ones return word_t is
    variable w : word_t := (others => '1');
  begin
    return w;
  end function;
  procedure describe(name : string) is
  begin
    report name & ": width " & integer'image(width_of) & ", capacity " & integer'image(CAPACITY) &
      ", bits " & integer'image(BITS) & ", ones'length " & integer'image(word_t'length);
  end procedure;
end package body;

package fifo8 is new work.generic_fifo_pkg generic map (WIDTH => 8);
package fifo16 is new work.generic_fifo_pkg generic map (WIDTH => 16, DEPTH => 32);

use work.fifo8;
use work.fifo16;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable a : fifo8.word_t;
    variable b : fifo16.word_t;
  begin
    fifo8.describe("fifo8");
    fifo16.describe("fifo16");
    a := fifo8.ones;
    b := fifo16.ones;
    report "a'length " & integer'image(a'length) & ", b'length " & integer'image(b'length);
    report "widths " & integer'image(fifo8.width_of) & " " & integer'image(fifo16.width_of) &
      ", capacities " & integer'image(fifo8.CAPACITY) & " " & integer'image(fifo16.CAPACITY);
    wait;
  end process;
end architecture;
