-- Packet framer using a VHDL-2008 record with unconstrained array fields:
-- the header and payload lengths are fixed by the subtype of each signal.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package frame_pkg is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type frame_t is record
    id      : unsigned;
    payload : byte_array;
    parity  : std_logic;
  end record;
  subtype small_frame is frame_t(id(3 downto 0), payload(0 to 3));
  subtype big_frame is frame_t(id(7 downto 0), payload(0 to 7));
  function checksum (f : frame_t) return natural;
  function make_frame (id, seed : natural; len, idw : positive) return frame_t;
end package;

package body frame_pkg is
  function checksum (f : frame_t) return natural is
    variable s : natural := to_integer(f.id);
  begin
    for i in f.payload'range loop
      s := (s + to_integer(unsigned(f.payload(i)))) mod 65536;
    end loop;
    return s;
  end function;

  function make_frame (id, seed : natural; len, idw : positive) return frame_t is
    variable f : frame_t(id(idw - 1 downto 0), payload(0 to len - 1));
    variable p : std_logic := '0';
  begin
    f.id := to_unsigned(id, idw);
    for i in f.payload'range loop
      f.payload(i) := std_logic_vector(to_unsigned((seed + i * 29) mod 256, 8));
      p := p xor (xor f.payload(i));
    end loop;
    f.parity := p;
    return f;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.frame_pkg.all;

entity serializer is
  port (
    clk   : in  std_logic;
    load  : in  std_logic;
    frame : in  frame_t;
    byte  : out std_logic_vector(7 downto 0);
    valid : out std_logic
  );
end entity;

architecture rtl of serializer is
  signal held : frame_t(id(frame.id'range), payload(frame.payload'range));
  signal idx : integer range -1 to frame.payload'length := -1;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      valid <= '0';
      if load = '1' then
        held <= frame;
        idx <= 0;
      elsif idx >= 0 and idx < held.payload'length then
        byte <= held.payload(idx);
        valid <= '1';
        idx <= idx + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.frame_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, load_s, load_b : std_logic := '0';
  signal fs : small_frame;
  signal fb : big_frame;
  signal bs, bb : std_logic_vector(7 downto 0);
  signal vs, vb : std_logic;
  signal done : boolean := false;
begin
  u_small : entity work.serializer port map (clk, load_s, fs, bs, vs);
  u_big : entity work.serializer port map (clk, load_b, fb, bb, vb);
  clk <= not clk after 5 ns when not done;

  process
    variable count_s, count_b, sum_s, sum_b : natural := 0;
  begin
    fs <= make_frame(9, 3, 4, 4);
    fb <= make_frame(200, 100, 8, 8);
    load_s <= '1';
    load_b <= '1';
    wait until rising_edge(clk);
    load_s <= '0';
    load_b <= '0';
    for i in 1 to 10 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      if vs = '1' then count_s := count_s + 1; sum_s := sum_s + to_integer(unsigned(bs)); end if;
      if vb = '1' then count_b := count_b + 1; sum_b := sum_b + to_integer(unsigned(bb)); end if;
    end loop;
    report "small: id " & to_string(fs.id) & " bytes " & integer'image(count_s) & " sum " & integer'image(sum_s)
      & " checksum " & integer'image(checksum(fs)) & " parity " & std_logic'image(fs.parity);
    report "big: id " & to_hstring(fb.id) & " bytes " & integer'image(count_b) & " sum " & integer'image(sum_b)
      & " checksum " & integer'image(checksum(fb)) & " parity " & std_logic'image(fb.parity);
    report "payload lengths " & integer'image(fs.payload'length) & " " & integer'image(fb.payload'length);
    done <= true;
    wait;
  end process;
end architecture;
