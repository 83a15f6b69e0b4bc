-- A bus functional model in procedures with signal parameters, driving a register file.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity regfile is
  port (
    clk : in std_logic;
    we : in std_logic;
    addr : in unsigned(1 downto 0);
    wdata : in std_logic_vector(7 downto 0);
    rdata : out std_logic_vector(7 downto 0));
end entity regfile;

architecture rtl of regfile is
  type regs_t is array (0 to 3) of std_logic_vector(7 downto 0);
  signal regs : regs_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        regs(to_integer(addr)) <= wdata;
      end if;
    end if;
  end process;
  rdata <= regs(to_integer(addr));
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk, we : std_logic := '0';
  signal addr : unsigned(1 downto 0) := "00";
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal running : boolean := true;

  procedure write_reg (signal clk : in std_logic; signal we : out std_logic; signal addr : out unsigned;
                       signal wdata : out std_logic_vector; a : natural; d : natural) is
  begin
    wait until falling_edge(clk);
    we <= '1';
    addr <= to_unsigned(a, addr'length);
    wdata <= std_logic_vector(to_unsigned(d, wdata'length));
    wait until falling_edge(clk);
    we <= '0';
  end procedure;

  procedure read_reg (signal clk : in std_logic; signal addr : out unsigned; signal rdata : in std_logic_vector;
                      a : natural; value : out natural) is
  begin
    wait until falling_edge(clk);
    addr <= to_unsigned(a, addr'length);
    wait for 1 ns;
    value := to_integer(unsigned(rdata));
  end procedure;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.regfile port map (clk, we, addr, wdata, rdata);

  process
    variable v : natural;
  begin
    for i in 0 to 3 loop
      write_reg(clk, we, addr, wdata, i, 17 * (i + 1));
    end loop;
    for i in 3 downto 0 loop
      read_reg(clk, addr, rdata, i, v);
      assert v = 17 * (i + 1) report "register " & integer'image(i) & " holds " & integer'image(v)
        severity error;
      report "r" & integer'image(i) & " = " & integer'image(v) & " at " & time'image(now);
    end loop;
    running <= false;
    wait;
  end process;
end architecture sim;
