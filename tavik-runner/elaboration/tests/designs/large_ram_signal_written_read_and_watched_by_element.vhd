-- A memory of 16384 words of 16 bits as one signal: a clocked writer fills it with a pattern and rewrites
-- one word, a second process reads every word back after the fill, and a third waits on the events of one
-- element and reads its previous value.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant DEPTH : positive := 16384;
  type ram_t is array (0 to DEPTH - 1) of std_logic_vector(15 downto 0);
  signal ram : ram_t := (others => (others => '0'));
  signal clk : std_logic := '0';
  signal waddr, raddr : natural range 0 to DEPTH - 1 := 0;
  signal wdata : std_logic_vector(15 downto 0) := (others => '0');
  signal we, re, done : boolean := false;
  constant WATCHED : natural := 12345;

  function pattern(a : natural; pass : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned((a * 37 + pass * 11) mod 65536, 16));
  end function;
begin
  clk <= not clk after 5 ns when not done;

  writer : process (clk)
  begin
    if rising_edge(clk) and we then
      ram(waddr) <= wdata;
    end if;
  end process;

  control : process
  begin
    we <= true;
    for a in 0 to DEPTH - 1 loop
      waddr <= a;
      wdata <= pattern(a, 0);
      wait until rising_edge(clk);
    end loop;
    we <= false;
    wait until rising_edge(clk);
    re <= true;
    for a in 0 to DEPTH - 1 loop
      raddr <= a;
      wait until rising_edge(clk);
    end loop;
    re <= false;
    -- One more write of the watched word, seen by the watcher below.
    waddr <= WATCHED;
    wdata <= x"BEEF";
    we <= true;
    wait until rising_edge(clk);
    we <= false;
    wait for 20 ns;
    done <= true;
    wait;
  end process;

  reader : process (clk)
    variable sum : natural := 0;
    variable bad : natural := 0;
    variable seen : natural := 0;
  begin
    if rising_edge(clk) and re then
      if ram(raddr) /= pattern(raddr, 0) then
        bad := bad + 1;
      end if;
      sum := (sum + to_integer(unsigned(ram(raddr)))) mod 1000003;
      seen := seen + 1;
      if seen = DEPTH then
        report "read " & integer'image(seen) & " words, " & integer'image(bad) & " mismatches, sum "
          & integer'image(sum);
      end if;
    end if;
  end process;

  watcher : process
    variable events : natural := 0;
  begin
    wait on ram(WATCHED);
    events := events + 1;
    assert ram(WATCHED)'event report "woken without an event" severity error;
    report "event " & integer'image(events) & " on word " & integer'image(WATCHED) & ": "
      & to_hstring(ram(WATCHED)'last_value) & " -> " & to_hstring(ram(WATCHED));
  end process;
end architecture;
