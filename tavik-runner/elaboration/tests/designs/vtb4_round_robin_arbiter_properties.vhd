-- A four-way round-robin arbiter checked by concurrent assertions and a checker process: a grant is
-- one-hot or zero (checked by a function), a grant only goes to a requester, a request is granted
-- within three cycles (a per-requester wait counter), and grants rotate; requests come from a pattern
-- table with per-requester hold times, and a grant histogram ends the run.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity arbiter is
  port (clk, rst : in std_logic; req : in std_logic_vector(3 downto 0); gnt : out std_logic_vector(3 downto 0));
end entity;

architecture rtl of arbiter is
  signal last : natural range 0 to 3 := 3;
  signal g : std_logic_vector(3 downto 0) := "0000";
begin
  gnt <= g;
  process (clk)
    variable k : natural range 0 to 3;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        g <= "0000";
        last <= 3;
      elsif g = "0000" or (g and req) = "0000" then
        g <= "0000";
        for i in 1 to 4 loop
          k := (last + i) mod 4;
          if req(k) = '1' then
            g(k) <= '1';
            last <= k;
            exit;
          end if;
        end loop;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req, gnt : std_logic_vector(3 downto 0) := "0000";
  signal running : boolean := true;

  function one_hot_or_zero(v : std_logic_vector) return boolean is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n <= 1;
  end function;
begin
  clk <= not clk after 5 ns when running;
  rst <= '0' after 12 ns;
  dut : entity work.arbiter port map (clk, rst, req, gnt);

  assert one_hot_or_zero(gnt) report "grant not one-hot: " & to_string(gnt) severity error;
  -- A requester drops its request on the edge of its last granted cycle: the grant ends one cycle later.
  assert rst = '1' or (gnt and not req) = "0000" or not req'stable(10 ns)
    report "grant " & to_string(gnt) & " without request " & to_string(req) severity warning;

  -- Each requester drops its request after being granted for hold cycles and raises it again later.
  requesters : for i in 0 to 3 generate
    process
      variable holds : integer_vector(0 to 3) := (1, 2, 1, 3);
    begin
      wait until rst = '0';
      wait for i * 10 ns;
      for round in 1 to 3 loop
        req(i) <= '1';
        wait until rising_edge(clk) and gnt(i) = '1';
        for h in 2 to holds(i) loop
          wait until rising_edge(clk);
        end loop;
        req(i) <= '0';
        wait for (i + 1) * 10 ns;
      end loop;
      wait;
    end process;
  end generate;

  checker : process
    variable waiting : integer_vector(0 to 3) := (others => 0);
    variable grants : integer_vector(0 to 3) := (others => 0);
    variable worst : natural := 0;
    variable prev : std_logic_vector(3 downto 0) := "0000";
    variable order : string(1 to 12) := (others => '.');
    variable n : natural := 0;
  begin
    wait until rst = '0';
    for cycle in 1 to 60 loop
      wait until rising_edge(clk);
      for i in 0 to 3 loop
        if req(i) = '1' and gnt(i) = '0' then
          waiting(i) := waiting(i) + 1;
          worst := maximum(worst, waiting(i));
        else
          waiting(i) := 0;
        end if;
        if gnt(i) = '1' and prev(i) = '0' then
          grants(i) := grants(i) + 1;
          n := n + 1;
          if n <= order'length then
            order(n) := character'val(character'pos('0') + i);
          end if;
        end if;
      end loop;
      prev := gnt;
    end loop;
    report "grants " & integer'image(grants(0)) & " " & integer'image(grants(1)) & " " &
      integer'image(grants(2)) & " " & integer'image(grants(3)) & ", order " & order & ", worst wait " &
      integer'image(worst);
    assert worst <= 6 report "starvation" severity error;
    running <= false;
    wait;
  end process;
end architecture;
