-- RAMs whose address width is computed from the depth with ceil(log2(real)) in the generic list, filled
-- by a function at elaboration; a case-generate on a mode generic, a string generic as an attribute
-- value, and a bench whose clock period comes from a time generic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity ram is
  generic (
    DEPTH : positive := 1000;
    AW : natural := integer(ceil(log2(real(DEPTH))));
    DW : positive := 8;
    STYLE : string := "block";
    MODE : natural := 0);
  port (
    clk : in std_logic;
    we : in std_logic;
    a : in unsigned(AW - 1 downto 0);
    d : in std_logic_vector(DW - 1 downto 0);
    q : out std_logic_vector(DW - 1 downto 0));
end entity;

architecture rtl of ram is
  type mem_t is array (0 to 2 ** AW - 1) of std_logic_vector(DW - 1 downto 0);
  function init return mem_t is
    variable m : mem_t;
  begin
    for i in m'range loop
      m(i) := std_logic_vector(to_unsigned(integer(floor(sqrt(real(i)) * 10.0)) mod 2 ** DW, DW));
    end loop;
    return m;
  end function;
  signal mem : mem_t := init;
  attribute ram_style : string;
  attribute ram_style of mem : signal is STYLE;
begin
  process
  begin
    report STYLE & " ram: depth " & integer'image(DEPTH) & " aw " & integer'image(AW)
      & " words " & integer'image(mem'length) & " style attr " & mem'ram_style
      & " log2 " & real'image(log2(real(DEPTH)));
    wait;
  end process;
  g : case MODE generate
    when 0 =>
      process (clk) begin
        if rising_edge(clk) then
          if we = '1' then mem(to_integer(a)) <= d; end if;
          q <= mem(to_integer(a));
        end if;
      end process;
    when 1 | 2 =>
      process (clk) begin
        if rising_edge(clk) then
          if we = '1' then mem(to_integer(a)) <= d; q <= d;
          else q <= mem(to_integer(a)); end if;
        end if;
      end process;
    when others =>
      q <= mem(to_integer(a));
      process (clk) begin
        if rising_edge(clk) and we = '1' then mem(to_integer(a)) <= d; end if;
      end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
  generic (PERIOD : time := 10 ns; DEPTH_A : positive := 16; VERBOSE : boolean := true);
end entity;

architecture sim of tb is
  constant HALF : time := PERIOD / 2;
  constant AW_A : natural := integer(ceil(log2(real(DEPTH_A))));
  signal clk : std_logic := '0';
  signal we : std_logic := '0';
  signal a1 : unsigned(AW_A - 1 downto 0) := (others => '0');
  signal a2 : unsigned(9 downto 0) := (others => '0');
  signal a3 : unsigned(6 downto 0) := (others => '0');
  signal d1, q1, d2, q2, d3, q3 : std_logic_vector(7 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after HALF when running;
  u1 : entity work.ram generic map (DEPTH => DEPTH_A) port map (clk, we, a1, d1, q1);
  u2 : entity work.ram generic map (STYLE => "distributed", MODE => 1) port map (clk, we, a2, d2, q2);
  u3 : entity work.ram generic map (DEPTH => 100, MODE => 7, STYLE => "reg") port map (clk, we, a3, d3, q3);
  process
  begin
    if VERBOSE then
      report "period " & time'image(PERIOD) & " half " & time'image(HALF) & " 1.5 periods " & time'image(PERIOD * 1.5);
    end if;
    for i in 0 to 5 loop
      a1 <= to_unsigned(i * 3, AW_A);
      a2 <= to_unsigned(i * 150, 10);
      a3 <= to_unsigned(i * 19, 7);
      wait until rising_edge(clk);
      wait for PERIOD / 4;
      report "q " & integer'image(to_integer(unsigned(q1))) & " " & integer'image(to_integer(unsigned(q2)))
        & " " & integer'image(to_integer(unsigned(q3)));
    end loop;
    we <= '1';
    d1 <= x"AA"; d2 <= x"BB"; d3 <= x"CC";
    wait until rising_edge(clk);
    wait for 1 ps;
    report "write cycle q " & to_hstring(q1) & " " & to_hstring(q2) & " " & to_hstring(q3);
    we <= '0';
    wait until rising_edge(clk);
    wait for 1 ps;
    report "read back q " & to_hstring(q1) & " " & to_hstring(q2) & " " & to_hstring(q3);
    running <= false;
    wait;
  end process;
end architecture;
