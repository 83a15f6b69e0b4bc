-- A main process drives a bus through procedures that wait on the clock, in loops and nested.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal addr : unsigned(7 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal we, re : std_logic := '0';
  signal done : boolean := false;
  type mem_t is array (0 to 255) of std_logic_vector(15 downto 0);

  procedure wait_cycles(signal c : in std_logic; n : natural) is
  begin
    for i in 1 to n loop
      wait until rising_edge(c);
    end loop;
  end procedure;

  procedure write_bus(signal c : in std_logic; signal a : out unsigned(7 downto 0);
                      signal d : out std_logic_vector(15 downto 0); signal w : out std_logic;
                      address : natural; value : natural) is
  begin
    a <= to_unsigned(address, 8);
    d <= std_logic_vector(to_unsigned(value, 16));
    w <= '1';
    wait_cycles(c, 1);
    w <= '0';
  end procedure;

  procedure read_bus(signal c : in std_logic; signal a : out unsigned(7 downto 0); signal r : out std_logic;
                     signal q : in std_logic_vector(15 downto 0); address : natural;
                     variable value : out natural) is
  begin
    a <= to_unsigned(address, 8);
    r <= '1';
    wait_cycles(c, 1);
    r <= '0';
    wait_cycles(c, 1);
    value := to_integer(unsigned(q));
  end procedure;

  procedure check(got, expected : natural; what : string) is
  begin
    assert got = expected
      report what & ": got " & integer'image(got) & ", expected " & integer'image(expected) severity error;
  end procedure;
begin
  clk <= not clk after 5 ns when not done;

  memory : process (clk)
    variable mem : mem_t := (others => (others => '0'));
  begin
    if rising_edge(clk) then
      if we = '1' then mem(to_integer(addr)) := wdata; end if;
      if re = '1' then rdata <= mem(to_integer(addr)); end if;
    end if;
  end process;

  main : process
    variable v, sum : natural := 0;
    variable label_text : string(1 to 4) := "bus ";
  begin
    wait_cycles(clk, 2);
    for i in 0 to 40 loop
      write_bus(clk, addr, wdata, we, i, i * 37 mod 1000);
    end loop;
    for i in 0 to 40 loop
      read_bus(clk, addr, re, rdata, i, v);
      check(v, i * 37 mod 1000, label_text & integer'image(i));
      sum := sum + v;
    end loop;
    read_bus(clk, addr, re, rdata, 3, v);
    check(v, 112, "deliberate miss");
    report "sum=" & integer'image(sum) & " at " & time'image(now);
    done <= true;
    wait;
  end process;
end;
