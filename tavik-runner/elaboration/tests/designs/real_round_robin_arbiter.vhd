-- A round-robin arbiter for a generic number of requesters with a one-hot grant, a rotating priority
-- pointer and a hold while the granted requester keeps its lock; requesters are behavioural processes of a
-- for-generate sharing a protected statistics object, and the bench checks mutual exclusion and fairness.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity rr_arbiter is
  generic (N : positive := 4);
  port (
    clk, rst : in std_logic;
    req, lock : in std_logic_vector(N - 1 downto 0);
    grant : out std_logic_vector(N - 1 downto 0));
end entity;

architecture rtl of rr_arbiter is
  signal pointer : natural range 0 to N - 1 := 0;
  signal grant_i : std_logic_vector(N - 1 downto 0) := (others => '0');
begin
  grant <= grant_i;

  process (clk)
    variable candidate : natural range 0 to N - 1;
    variable found : boolean;
    variable owner : integer;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        grant_i <= (others => '0');
        pointer <= 0;
      else
        owner := -1;
        for i in grant_i'range loop
          if grant_i(i) = '1' then
            owner := i;
          end if;
        end loop;
        if owner >= 0 and req(owner) = '1' and lock(owner) = '1' then
          null;
        else
          found := false;
          grant_i <= (others => '0');
          for k in 0 to N - 1 loop
            candidate := (pointer + k) mod N;
            if not found and req(candidate) = '1' then
              grant_i(candidate) <= '1';
              pointer <= (candidate + 1) mod N;
              found := true;
            end if;
          end loop;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (N : positive := 5; ROUNDS : positive := 12);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req, lock, grant : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal finished : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal stop_clock : boolean := false;

  type stats_t is protected
    procedure record_grant(who : natural; waited : natural);
    impure function grants(who : natural) return natural;
    impure function worst_wait return natural;
  end protected;

  type stats_t is protected body
    type counts_t is array (0 to N - 1) of natural;
    variable counts : counts_t := (others => 0);
    variable worst : natural := 0;
    procedure record_grant(who : natural; waited : natural) is
    begin
      counts(who) := counts(who) + 1;
      if waited > worst then
        worst := waited;
      end if;
    end procedure;
    impure function grants(who : natural) return natural is
    begin
      return counts(who);
    end function;
    impure function worst_wait return natural is
    begin
      return worst;
    end function;
  end protected body;

  shared variable stats : stats_t;
begin
  clk <= not clk after 5 ns when not stop_clock;

  dut : entity work.rr_arbiter generic map (N => N) port map (clk, rst, req, lock, grant);

  requesters : for r in 0 to N - 1 generate
    process
      variable waited : natural;
      variable burst : natural;
    begin
      wait until rst = '0';
      for round in 1 to ROUNDS loop
        -- Stagger the requests so that several contend at once.
        for i in 1 to (r * 3 + round) mod 4 loop
          wait until rising_edge(clk);
        end loop;
        req(r) <= '1';
        burst := 1 + (r + round) mod 3;
        lock(r) <= '1' when burst > 1 else '0';
        waited := 0;
        loop
          wait until rising_edge(clk);
          exit when grant(r) = '1';
          waited := waited + 1;
        end loop;
        stats.record_grant(r, waited);
        for i in 2 to burst loop
          wait until rising_edge(clk);
          assert grant(r) = '1' report "requester " & integer'image(r) & " lost a locked grant" severity error;
        end loop;
        lock(r) <= '0';
        req(r) <= '0';
      end loop;
      finished(r) <= '1';
      wait;
    end process;
  end generate;

  exclusion : process (clk)
    variable ones : natural;
  begin
    if falling_edge(clk) then
      ones := 0;
      for i in grant'range loop
        if grant(i) = '1' then
          ones := ones + 1;
        end if;
      end loop;
      assert ones <= 1 report "grant is not one-hot: " & to_string(grant) severity error;
    end if;
  end process;

  control : process
    variable total : natural := 0;
  begin
    wait for 22 ns;
    rst <= '0';
    wait until finished = (finished'range => '1') for 20 us;
    for i in 0 to N - 1 loop
      total := total + stats.grants(i);
      assert stats.grants(i) = ROUNDS report "requester " & integer'image(i) & " granted "
        & integer'image(stats.grants(i)) & " times" severity error;
    end loop;
    report integer'image(N) & " requesters, " & integer'image(total) & " grants, worst wait "
      & integer'image(stats.worst_wait) & " cycles (bound " & integer'image((N - 1) * 4 + 1) & "), done at "
      & to_string(now, ns);
    -- Each other requester may hold a locked grant for three cycles, a handover takes one, and a new
    -- request is seen one cycle after it is made.
    assert stats.worst_wait <= (N - 1) * 4 + 1 report "unfair arbitration" severity error;
    stop_clock <= true;
    wait;
  end process;
end architecture;
