library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal bus_l : std_logic_vector(7 downto 0) := (others => 'Z');
  signal req : std_logic_vector(1 downto 0) := "00";
  signal clk : std_logic := '0';
  signal done : boolean := false;

  procedure write_bus (signal b : out std_logic_vector(7 downto 0); signal c : in std_logic;
                       constant value : std_logic_vector(7 downto 0); constant name : string) is
  begin
    wait until rising_edge(c);
    b <= value after 1 ns;
    report name & " drives at " & time'image(now);
    wait until falling_edge(c);
    b <= (others => 'Z') after 1 ns;
    wait for 0 ns;
    report name & " released";
  end procedure;

  procedure pulse (signal s : out std_logic; constant width : time) is
  begin
    s <= '1', '0' after width;
  end procedure;
begin
  clk <= not clk after 5 ns when not done;

  master_a : process
  begin
    write_bus(bus_l, clk, x"A5", "a");
    pulse(req(0), 3 ns);
    write_bus(bus_l, clk, x"0F", "a");
    wait;
  end process;

  master_b : process
  begin
    wait for 12 ns;
    write_bus(bus_l, clk, x"F0", "b");
    pulse(req(1), 2 ns);
    wait for 30 ns;
    done <= true;
    report "done";
    wait;
  end process;

  mon : process (bus_l)
  begin
    report "bus " & to_string(bus_l);
  end process;
  mon_req : process (req)
  begin
    report "req " & to_string(req);
  end process;
end architecture sim;
