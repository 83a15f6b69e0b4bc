-- A parameterised arbiter test bench: the number of requesters comes from a top generic; each requester is
-- a component bound through a configuration instance or an entity aspect per generate index; the arbiter
-- itself is a configuration instance inside an if generate that picks the round-robin or fixed priority one.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity requester is
  generic (ID : natural; PERIOD : positive := 3);
  port (clk : in std_logic; grant : in std_logic; req : out std_logic);
end entity;
architecture periodic of requester is
begin
  process (clk)
    variable count : natural := 0;
    variable pending : boolean := false;
  begin
    if rising_edge(clk) then
      count := count + 1;
      if count mod PERIOD = ID mod PERIOD then pending := true; end if;
      if grant = '1' then pending := false; end if;
      req <= '1' when pending else '0';
    end if;
  end process;
end architecture;
architecture greedy of requester is
begin
  req <= '1';
end architecture;
configuration requester_periodic of requester is
  for periodic end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
entity arbiter is
  generic (N : positive);
  port (clk : in std_logic; req : in std_logic_vector(N - 1 downto 0); grant : out std_logic_vector(N - 1 downto 0));
end entity;
architecture fixed of arbiter is
begin
  process (clk) begin
    if rising_edge(clk) then
      grant <= (others => '0');
      for i in 0 to N - 1 loop
        if req(i) = '1' then grant(i) <= '1'; exit; end if;
      end loop;
    end if;
  end process;
end architecture;
architecture round_robin of arbiter is
begin
  process (clk)
    variable last : natural := N - 1;
    variable k : natural;
  begin
    if rising_edge(clk) then
      grant <= (others => '0');
      for step in 1 to N loop
        k := (last + step) mod N;
        if req(k) = '1' then grant(k) <= '1'; last := k; exit; end if;
      end loop;
    end if;
  end process;
end architecture;
configuration arbiter_rr of arbiter is for round_robin end for; end configuration;
configuration arbiter_fixed of arbiter is for fixed end for; end configuration;

library ieee;
use ieee.std_logic_1164.all;
entity top is
  generic (N : positive := 3; RR : boolean := true; CYCLES : positive := 9);
end entity;
architecture bench of top is
  component req_c is
    generic (ID : natural);
    port (clk : in std_logic; grant : in std_logic; req : out std_logic);
  end component;
  signal clk : std_logic := '0';
  signal req, grant : std_logic_vector(N - 1 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  r : for i in 0 to N - 1 generate
    u : req_c generic map (ID => i) port map (clk, grant(i), req(i));
  end generate;
  a : if rr_arb: RR generate
    arb : configuration work.arbiter_rr generic map (N => N) port map (clk, req, grant);
  else fixed_arb: generate
    arb : configuration work.arbiter_fixed generic map (N) port map (clk, req, grant);
  end generate;
  process
    variable counts : integer_vector(0 to N - 1) := (others => 0);
  begin
    for c in 1 to CYCLES loop
      wait until falling_edge(clk);
      for i in 0 to N - 1 loop
        if grant(i) = '1' then counts(i) := counts(i) + 1; end if;
      end loop;
      report "cycle " & integer'image(c) & " req=" & to_string(req) & " grant=" & to_string(grant);
    end loop;
    for i in 0 to N - 1 loop
      report "requester " & integer'image(i) & " granted " & integer'image(counts(i));
    end loop;
    stop <= true;
    wait;
  end process;
end architecture;

configuration tb of top is
  for bench
    for r(0)
      for u : req_c use entity work.requester(greedy); end for;
    end for;
    for r(1 to N - 1)
      for u : req_c use configuration work.requester_periodic generic map (ID => ID, PERIOD => 2); end for;
    end for;
  end for;
end configuration;
