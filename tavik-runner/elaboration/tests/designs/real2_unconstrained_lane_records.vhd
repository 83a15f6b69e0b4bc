-- A multi-lane packet aligner: lanes are an unconstrained array of unconstrained vectors, packets are
-- records with unconstrained fields, and the test bench builds them with aggregates and others.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package lanes_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type packet_t is record
    header : std_logic_vector;
    payload : slv_array;
    valid : std_logic;
  end record;
  subtype byte_lanes_t is slv_array(open)(7 downto 0);
  subtype packet4_t is packet_t(header(3 downto 0), payload(0 to 3)(7 downto 0));
  function xor_reduce(lanes : slv_array) return std_logic_vector;
  function rotate_lanes(lanes : slv_array; n : natural) return slv_array;
  function image(lanes : slv_array) return string;
  function checksum(p : packet_t) return natural;
end package lanes_pkg;

package body lanes_pkg is
  function xor_reduce(lanes : slv_array) return std_logic_vector is
    variable acc : lanes'element := (others => '0');
  begin
    for i in lanes'range loop
      acc := acc xor lanes(i);
    end loop;
    return acc;
  end function;

  function rotate_lanes(lanes : slv_array; n : natural) return slv_array is
    variable r : slv_array(lanes'range)(lanes'element'range);
    constant LEN : natural := lanes'length;
  begin
    for i in 0 to LEN - 1 loop
      r(lanes'low + (i + n) mod LEN) := lanes(lanes'low + i);
    end loop;
    return r;
  end function;

  function image(lanes : slv_array) return string is
  begin
    if lanes'length = 0 then
      return "";
    elsif lanes'length = 1 then
      return to_hstring(lanes(lanes'left));
    elsif lanes'ascending then
      return to_hstring(lanes(lanes'left)) & " " & image(lanes(lanes'left + 1 to lanes'right));
    else
      return to_hstring(lanes(lanes'left)) & " " & image(lanes(lanes'left - 1 downto lanes'right));
    end if;
  end function;

  function checksum(p : packet_t) return natural is
    variable sum : natural := to_integer(unsigned(p.header));
  begin
    for i in p.payload'range loop
      sum := (sum + to_integer(unsigned(p.payload(i)))) mod 65536;
    end loop;
    return sum;
  end function;
end package body lanes_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lanes_pkg.all;

entity aligner is
  generic (LANES : positive := 4);
  port (
    clk : in std_logic;
    shift : in natural range 0 to LANES - 1;
    din : in slv_array(0 to LANES - 1)(7 downto 0);
    dout : out slv_array(0 to LANES - 1)(7 downto 0);
    parity : out std_logic_vector(7 downto 0)
  );
end entity aligner;

architecture rtl of aligner is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      dout <= rotate_lanes(din, shift);
      parity <= xor_reduce(din);
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lanes_pkg.all;

entity tb is
end entity tb;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal shift : natural range 0 to 3 := 0;
  signal din, dout : slv_array(0 to 3)(7 downto 0) := (others => (others => '0'));
  signal parity : std_logic_vector(7 downto 0);
  signal pkt : packet4_t := (header => x"0", payload => (others => x"00"), valid => '0');
  signal stop_clock : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clock;

  dut : entity work.aligner generic map (LANES => 4)
    port map (clk => clk, shift => shift, din => din, dout => dout, parity => parity);

  stimulus : process
    constant WORDS : slv_array := (x"11", x"22", x"44", x"88", x"F0", x"0F");
    variable wide : slv_array(1 to 2)(15 downto 0) := (1 => x"BEEF", others => x"CAFE");
    variable empty : slv_array(1 to 0)(3 downto 0);
    variable p : packet_t(header(7 downto 0), payload(1 to 3)(3 downto 0));
    variable q : packet4_t;
  begin
    report "words " & image(WORDS) & " range " & integer'image(WORDS'left) & " to "
      & integer'image(WORDS'right) & ", element length " & integer'image(WORDS'element'length);
    report "wide " & image(wide) & " xor " & to_hstring(xor_reduce(wide));
    report "empty has " & integer'image(empty'length) & " lanes, xor " & to_hstring(xor_reduce(empty));
    report "rotated by 2: " & image(rotate_lanes(WORDS, 2));
    report "middle slice: " & image(WORDS(1 to 4));

    p := (header => x"A5", payload => (1 => x"1", 2 => x"2", 3 => x"F"), valid => '1');
    report "packet header " & to_hstring(p.header) & " payload " & image(p.payload) & " sum "
      & integer'image(checksum(p));
    q := (header => "1100", payload => (0 | 3 => x"FF", others => x"01"), valid => '1');
    pkt <= q;
    wait for 0 ns;
    report "signal packet " & to_string(pkt.header) & " " & image(pkt.payload) & " sum "
      & integer'image(checksum(pkt)) & " lanes " & integer'image(pkt.payload'length);
    pkt.payload(2) <= x"80";
    wait for 0 ns;
    report "after element update " & image(pkt.payload);

    for s in 0 to 3 loop
      wait until falling_edge(clk);
      shift <= s;
      din <= (0 => WORDS(s), 1 => WORDS(s + 1), 2 => WORDS(s + 2), others => x"00");
      wait until rising_edge(clk);
      wait for 1 ns;
      report "shift " & integer'image(s) & ": in " & image(din) & " out " & image(dout) & " parity "
        & to_hstring(parity);
      assert dout((0 + s) mod 4) = din(0) report "lane 0 misplaced" severity error;
      assert parity = xor_reduce(din) report "parity wrong" severity error;
    end loop;
    -- length mismatch at run time: assigning a 3-lane value to the 4-lane signal fails
    stop_clock <= true;
    wait for 10 ns;
    report "a bad lane count next";
    din <= WORDS(0 to 2);
    wait;
  end process stimulus;
end architecture bench;
