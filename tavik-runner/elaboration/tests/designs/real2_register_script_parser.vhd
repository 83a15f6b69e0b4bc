-- A register-access test bench driven by a script of text commands: numbers in any VHDL literal form
-- are parsed with 'value (based literals, underscores, exponents), commands are dispatched by a case
-- on strings, and values are printed with to_string of reals with digits and formats.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity regfile is
  port (
    clk, we : in std_logic;
    addr : in natural range 0 to 7;
    wdata : in std_logic_vector(15 downto 0);
    rdata : out std_logic_vector(15 downto 0)
  );
end entity regfile;

architecture rtl of regfile is
  type regs_t is array (0 to 7) of std_logic_vector(15 downto 0);
  signal regs : regs_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) and we = '1' then
      regs(addr) <= wdata;
    end if;
  end process;
  rdata <= regs(addr);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture bench of tb is
  type script_t is array (positive range <>) of string(1 to 5);
  type arg_t is array (positive range <>) of string(1 to 12);
  constant CMDS : script_t := ("write", "write", "write", "read ", "scale", "write", "read ", "dump ", "time ", "nop  ");
  constant ARGS : arg_t := (
    "16#2A#      ",
    "2#1010_0101#",
    "1_000       ",
    "            ",
    "1.5E2       ",
    "8#777#      ",
    "            ",
    "            ",
    "2.5 us      ",
    "            ");
  constant ADDRS : arg_t := ("0           ", "1           ", "2           ", "1           ", "3           ",
                             "7           ", "7           ", "0           ", "0           ", "0           ");
  signal clk, we : std_logic := '0';
  signal addr : natural range 0 to 7 := 0;
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal running : boolean := true;

  function trim(s : string) return string is
    variable last : natural := s'left - 1;
  begin
    for i in s'range loop
      if s(i) /= ' ' then
        last := i;
      end if;
    end loop;
    return s(s'left to last);
  end function;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.regfile port map (clk, we, addr, wdata, rdata);

  process
    variable value : integer;
    variable r : real;
    variable t : time;
    alias reversed_cmds : script_t(CMDS'length downto 1) is CMDS;
    variable sum : natural := 0;
  begin
    report "last command through a reversed alias: " & trim(reversed_cmds(1)) & ", first " & trim(reversed_cmds(CMDS'length));
    report "literal forms: " & integer'image(integer'value("16#FF#")) & " " & integer'image(integer'value("2#1_0000#"))
      & " " & integer'image(integer'value("  -42  ")) & " " & integer'image(integer'value("1E3")) & " "
      & real'image(real'value("16#1.8#")) & " " & real'image(real'value("0.000_125")) & " "
      & time'image(time'value("16#A# ns"));
    report "real formats: " & to_string(3.14159265, 3) & " " & to_string(2.0 / 3.0, 0) & " " & to_string(-0.5, 2)
      & " " & to_string(1234.5678, "%10.2f") & "|" & to_string(1.0e-3, "%e") & "|" & to_string(255.0, "%g");
    for i in CMDS'range loop
      wait until falling_edge(clk);
      we <= '0';
      addr <= integer'value(ADDRS(i));
      case CMDS(i) is
        when "write" =>
          value := integer'value(ARGS(i));
          wdata <= std_logic_vector(to_unsigned(value, 16));
          we <= '1';
          sum := sum + value;
          report "write " & trim(ARGS(i)) & " = " & integer'image(value) & " to " & trim(ADDRS(i));
        when "read " =>
          wait for 1 ns;
          report "read " & trim(ADDRS(i)) & ": " & to_hstring(rdata) & " = " & integer'image(to_integer(unsigned(rdata)));
        when "scale" =>
          r := real'value(ARGS(i));
          wdata <= std_logic_vector(to_unsigned(integer(r * 1.5), 16));
          we <= '1';
          report "scale " & real'image(r) & " by 1.5 gives " & integer'image(integer(r * 1.5));
        when "dump " =>
          wait for 1 ns;
          report "dump: reg 0 " & to_hstring(rdata) & ", sum of writes " & integer'image(sum);
        when "time " =>
          t := time'value(ARGS(i));
          wait for t;
          report "waited " & time'image(t) & " = " & to_string(t, ns) & " = " & real'image(real(t / 1 ps) / 1000.0) & " ns";
        when others =>
          report "no operation for '" & CMDS(i) & "'";
      end case;
    end loop;
    wait until falling_edge(clk);
    we <= '0';
    addr <= 3;
    wait for 1 ns;
    report "reg 3 holds " & integer'image(to_integer(unsigned(rdata)));
    report "a bad literal next";
    value := integer'value("12abc");
    running <= false;
    wait;
  end process;
end architecture bench;
