-- Two arbiters over N requesters: a fixed-priority one built from a `for generate` chain of
-- carry cells, and a round-robin one with a rotating mask in `process (all)`. A bench drives
-- request patterns from a table and a pseudo-random sequence, checks one-hot grants, priority order
-- and, for the round-robin arbiter, that no requester waits more than N grants.
library ieee;
use ieee.std_logic_1164.all;

entity fixed_arbiter is
  generic (N : positive);
  port (req : in std_logic_vector(N - 1 downto 0); grant : out std_logic_vector(N - 1 downto 0));
end entity;

architecture chain of fixed_arbiter is
  -- blocked(i) is '1' when a lower-numbered requester is asking
  signal blocked : std_logic_vector(N downto 0);
begin
  blocked(0) <= '0';
  cells : for i in 0 to N - 1 generate
    grant(i) <= req(i) and not blocked(i);
    blocked(i + 1) <= blocked(i) or req(i);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity rr_arbiter is
  generic (N : positive);
  port (clk, rst : in std_logic; req : in std_logic_vector(N - 1 downto 0);
        grant : out std_logic_vector(N - 1 downto 0); grant_index : out natural range 0 to N - 1);
end entity;

architecture masked of rr_arbiter is
  signal mask : std_logic_vector(N - 1 downto 0) := (others => '1');
  signal masked_grant, plain_grant, g : std_logic_vector(N - 1 downto 0);
begin
  masked_pick : entity work.fixed_arbiter generic map (N) port map (req and mask, masked_grant);
  plain_pick : entity work.fixed_arbiter generic map (N) port map (req, plain_grant);

  choose : process (all)
  begin
    if (req and mask) /= (req'range => '0') then
      g <= masked_grant;
    else
      g <= plain_grant;
    end if;
  end process;

  grant <= g;

  encode : process (all)
  begin
    grant_index <= 0;
    for i in g'range loop
      if g(i) = '1' then
        grant_index <= i;
      end if;
    end loop;
  end process;

  -- after granting i, requesters above i come first
  update : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        mask <= (others => '1');
      elsif g /= (g'range => '0') then
        for i in mask'range loop
          mask(i) <= '1' when i > grant_index else '0';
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
  constant N : positive := 5;
  subtype vec is std_logic_vector(N - 1 downto 0);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req_fixed, grant_fixed, req_rr, grant_rr : vec := (others => '0');
  signal rr_index : natural range 0 to N - 1;
  signal stop : boolean := false;

  function one_hot_or_zero(v : vec) return boolean is
    variable ones : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then ones := ones + 1; end if;
    end loop;
    return ones <= 1;
  end function;

  function lowest(v : vec) return vec is
    variable r : vec := (others => '0');
  begin
    for i in 0 to N - 1 loop
      if v(i) = '1' then
        r(i) := '1';
        return r;
      end if;
    end loop;
    return r;
  end function;
begin
  clk <= not clk after 5 ns when not stop else '0';

  fixed : entity work.fixed_arbiter generic map (N) port map (req_fixed, grant_fixed);
  rr : entity work.rr_arbiter generic map (N) port map (clk, rst, req_rr, grant_rr, rr_index);

  fixed_check : process
    type patterns_t is array (natural range <>) of vec;
    constant PATTERNS : patterns_t := ("00000", "00001", "10000", "10100", "11111", "01010", "11000");
  begin
    for i in PATTERNS'range loop
      req_fixed <= PATTERNS(i);
      wait for 1 ns;
      assert grant_fixed = lowest(PATTERNS(i))
        report "fixed: requests " & to_string(PATTERNS(i)) & " granted " & to_string(grant_fixed)
        severity error;
    end loop;
    report "fixed priority: " & integer'image(PATTERNS'length) & " patterns";
    wait;
  end process;

  rr_check : process
    type waits_t is array (0 to N - 1) of natural;
    variable waiting : waits_t := (others => 0);
    variable worst : natural := 0;
    variable lfsr : unsigned(15 downto 0) := x"ACE1";
    variable grants : waits_t := (others => 0);
  begin
    wait until rising_edge(clk);
    rst <= '0';
    -- everyone asking all the time: strict rotation
    req_rr <= (others => '1');
    for i in 0 to 2 * N - 1 loop
      wait until falling_edge(clk);
      assert rr_index = i mod N report "rotation: granted " & integer'image(rr_index) & " at step "
                                       & integer'image(i) severity error;
    end loop;
    -- random requests that stay up until served
    -- sampled at the edge, where the grant seen is the one the mask update takes
    for cycle in 1 to 200 loop
      wait until rising_edge(clk);
      assert one_hot_or_zero(grant_rr) report "grant not one-hot: " & to_string(grant_rr) severity error;
      for i in 0 to N - 1 loop
        if grant_rr(i) = '1' then
          grants(i) := grants(i) + 1;
          waiting(i) := 0;
        elsif req_rr(i) = '1' then
          waiting(i) := waiting(i) + 1;
          if waiting(i) > worst then worst := waiting(i); end if;
        end if;
      end loop;
      lfsr := lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
      req_rr <= (req_rr and not grant_rr) or std_logic_vector(lfsr(N - 1 downto 0) and lfsr(N + 3 downto 4));
    end loop;
    report "round robin: worst wait " & integer'image(worst) & " cycles, grants "
           & integer'image(grants(0)) & " " & integer'image(grants(1)) & " " & integer'image(grants(2))
           & " " & integer'image(grants(3)) & " " & integer'image(grants(4));
    assert worst < N report "starvation: waited " & integer'image(worst) severity error;
    stop <= true;
    wait;
  end process;
end architecture;
