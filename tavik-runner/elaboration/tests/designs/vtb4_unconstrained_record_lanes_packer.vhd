-- Lane packing with VHDL-2008 unconstrained composites: a record whose data field is unconstrained and
-- constrained per object, an array of unconstrained vectors constrained in the signal declaration, a
-- DUT with unconstrained ports that reads 'element, 'subtype and the ranges of its actuals, and
-- predefined shifts, rotations and reductions of bit_vector checked against loops.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package lane_pkg is
  type beat_t is record
    data : std_logic_vector;
    keep : std_logic_vector;
    last : std_logic;
  end record;
  type lanes_t is array (natural range <>) of std_logic_vector;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.lane_pkg.all;

entity packer is
  port (lanes : in lanes_t; beat : out beat_t);
end entity;

architecture rtl of packer is
begin
  process (lanes)
    variable b : beat'subtype;
    constant w : natural := lanes'element'length;
  begin
    for i in lanes'range loop
      b.data((i - lanes'low + 1) * w - 1 downto (i - lanes'low) * w) := lanes(i);
      b.keep(i - lanes'low) := '0' when lanes(i) = (lanes(i)'range => '0') else '1';
    end loop;
    b.last := b.keep(b.keep'high);
    beat <= b;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lane_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal lanes : lanes_t(2 to 5)(3 downto 0) := (others => (others => '0'));
  signal beat : beat_t(data(15 downto 0), keep(3 downto 0));
begin
  dut : entity work.packer port map (lanes, beat);

  main : process
    variable bv : bit_vector(7 downto 0) := "10010110";
    variable iv : integer_vector(1 to 5) := (4, -2, 9, 0, 7);
    variable small : beat_t(data(3 downto 0), keep(0 downto 0));
  begin
    wait for 1 ns;
    report "empty: data " & to_hstring(beat.data) & " keep " & to_string(beat.keep) & " last " &
      std_logic'image(beat.last) & ", lanes'element length " & integer'image(lanes'element'length);
    lanes <= (x"1", x"0", x"A", x"F");
    wait for 1 ns;
    report "packed: data " & to_hstring(beat.data) & " keep " & to_string(beat.keep) & " last " &
      std_logic'image(beat.last);
    lanes(5) <= x"0";
    wait for 1 ns;
    report "no last: data " & to_hstring(beat.data) & " keep " & to_string(beat.keep) & " last " &
      std_logic'image(beat.last);
    small := (data => "1100", keep => "1", last => '1');
    report "small record: " & to_string(small.data) & " " & to_string(small.keep) & " ranges " &
      integer'image(small.data'left) & " downto " & integer'image(small.data'right) & ", beat data range " &
      integer'image(beat.data'high) & ":" & integer'image(beat.data'low);
    report "shifts: sll 3 " & to_string(bv sll 3) & " srl 2 " & to_string(bv srl 2) & " sla 1 " &
      to_string(bv sla 1) & " sra 2 " & to_string(bv sra 2) & " rol 3 " & to_string(bv rol 3) & " ror 1 " &
      to_string(bv ror 1) & " sll -2 " & to_string(bv sll -2);
    report "reductions: and " & bit'image(and bv) & " or " & bit'image(or bv) & " xor " & bit'image(xor bv) &
      " nand " & bit'image(nand bv) & " xnor " & bit'image(xnor bv);
    report "vectors: minimum " & integer'image(minimum(iv)) & " maximum " & integer'image(maximum(iv)) &
      " slice equal " & boolean'image(iv(2 to 3) = (-2, 9)) & " concat " &
      integer'image(minimum(iv & iv(1 to 0) & (-5))) & " " & integer'image(maximum(integer_vector'(1 => 3)));
    wait;
  end process;
end architecture;
