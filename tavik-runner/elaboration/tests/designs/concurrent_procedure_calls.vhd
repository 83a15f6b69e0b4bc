library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal clk, rst : std_logic := '0';
  signal count : natural := 0;
  signal done : boolean := false;
  procedure clock_gen(signal c : out std_logic; constant period : time; signal stop : in boolean) is
  begin
    while not stop loop
      c <= '1'; wait for period / 2;
      c <= '0'; wait for period / 2;
    end loop;
    wait;
  end procedure;
  procedure watch(signal c : in std_logic; signal n : inout natural) is
  begin
    if rising_edge(c) then n <= n + 1; end if;
  end procedure;
begin
  clock_gen(clk, 10 ns, done);
  watch(clk, count);
  process begin
    wait for 42 ns;
    report "count " & integer'image(count);
    done <= true;
    wait for 30 ns;
    report "count " & integer'image(count);
    wait;
  end process;
end;
