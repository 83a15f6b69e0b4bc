-- Three arbiters as cores write them: a fixed-priority arbiter from the
-- req and (not req + 1) trick, a round-robin arbiter with a rotating mask
-- (masked and unmasked priority halves), and a weighted round robin whose
-- per-port credits come from a generic array. The bench counts grants and
-- checks one-hotness and fairness.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package arb_pkg is
  type natural_array is array (natural range <>) of natural;
  function lowest_set(v : std_logic_vector) return std_logic_vector;
  function is_onehot0(v : std_logic_vector) return boolean;
end package;

package body arb_pkg is
  function lowest_set(v : std_logic_vector) return std_logic_vector is
    variable u : unsigned(v'length - 1 downto 0) := unsigned(v);
  begin
    return std_logic_vector(u and (not u + 1));
  end function;

  function is_onehot0(v : std_logic_vector) return boolean is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then n := n + 1; end if;
    end loop;
    return n <= 1;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.arb_pkg.all;

entity rr_arbiter is
  generic (N : positive := 4);
  port (
    clk, rst : in std_logic;
    req : in std_logic_vector(N - 1 downto 0);
    gnt : out std_logic_vector(N - 1 downto 0));
end entity;

architecture rtl of rr_arbiter is
  signal mask : std_logic_vector(N - 1 downto 0) := (others => '1');
  signal g : std_logic_vector(N - 1 downto 0);
begin
  comb : process (all)
    variable masked : std_logic_vector(N - 1 downto 0);
  begin
    masked := req and mask;
    if unsigned(masked) /= 0 then
      g <= lowest_set(masked);
    else
      g <= lowest_set(req);
    end if;
  end process;
  gnt <= g;

  seq : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        mask <= (others => '1');
      elsif unsigned(g) /= 0 then
        -- mask off the granted port and every port below it
        for i in 0 to N - 1 loop
          mask(i) <= '0';
          for j in 0 to i - 1 loop
            if g(j) = '1' then mask(i) <= '1'; end if;
          end loop;
        end loop;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.arb_pkg.all;

entity wrr_arbiter is
  generic (WEIGHTS : natural_array);
  port (
    clk, rst : in std_logic;
    req : in std_logic_vector(WEIGHTS'length - 1 downto 0);
    gnt : out std_logic_vector(WEIGHTS'length - 1 downto 0));
end entity;

architecture rtl of wrr_arbiter is
  constant N : positive := WEIGHTS'length;
  signal cur : natural range 0 to N - 1 := 0;
  signal credit : natural := 0;
begin
  process (clk)
    variable pick : integer;
  begin
    if rising_edge(clk) then
      gnt <= (others => '0');
      if rst = '1' then
        cur <= 0;
        credit <= WEIGHTS(WEIGHTS'low);
      else
        pick := -1;
        if req(cur) = '1' and credit > 0 then
          pick := cur;
          credit <= credit - 1;
        else
          for k in 1 to N loop
            if req((cur + k) mod N) = '1' then
              pick := (cur + k) mod N;
              exit;
            end if;
          end loop;
          if pick >= 0 then
            cur <= pick;
            credit <= WEIGHTS(WEIGHTS'low + pick) - 1;
          end if;
        end if;
        if pick >= 0 then
          gnt(pick) <= '1';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.arb_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req, fp_gnt, rr_gnt, wrr_gnt : std_logic_vector(3 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  fp_gnt <= lowest_set(req);

  rr : entity work.rr_arbiter generic map (N => 4) port map (clk, rst, req, rr_gnt);
  wrr : entity work.wrr_arbiter generic map (WEIGHTS => (3, 1, 2, 1)) port map (clk, rst, req, wrr_gnt);

  process
    type count_array is array (0 to 3) of natural;
    variable rr_count, wrr_count, fp_count : count_array := (others => 0);
    variable seed : unsigned(7 downto 0) := x"5B";
    procedure tally(g : std_logic_vector; variable c : inout count_array) is
    begin
      assert is_onehot0(g) report "grant not one-hot: " & to_string(g) severity error;
      for i in g'range loop
        if g(i) = '1' then c(i) := c(i) + 1; end if;
      end loop;
    end procedure;
    function image(c : count_array) return string is
    begin
      return integer'image(c(0)) & "/" & integer'image(c(1)) & "/" & integer'image(c(2)) & "/" & integer'image(c(3));
    end function;
  begin
    wait until falling_edge(clk);
    rst <= '0';
    -- all requesting: round robin is exactly fair, weighted follows the weights
    req <= "1111";
    for i in 1 to 28 loop
      wait until falling_edge(clk);
      tally(rr_gnt, rr_count);
      tally(wrr_gnt, wrr_count);
      tally(fp_gnt, fp_count);
      assert (rr_gnt and not req) = "0000" report "grant without request" severity error;
    end loop;
    report "saturated: rr " & image(rr_count) & ", wrr " & image(wrr_count) & ", fixed " & image(fp_count);
    assert rr_count = (7, 7, 7, 7) severity error;
    -- random requests from an LFSR
    rr_count := (others => 0);
    wrr_count := (others => 0);
    for i in 1 to 40 loop
      seed := seed(6 downto 0) & (seed(7) xor seed(5) xor seed(4) xor seed(3));
      req <= std_logic_vector(seed(3 downto 0));
      wait until falling_edge(clk);
      tally(rr_gnt, rr_count);
      tally(wrr_gnt, wrr_count);
      if req /= "0000" then
        assert rr_gnt /= "0000" report "request ignored" severity error;
      end if;
    end loop;
    report "random: rr " & image(rr_count) & ", wrr " & image(wrr_count);
    req <= "0000";
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    assert rr_gnt = "0000" and wrr_gnt = "0000" severity error;
    done <= true;
    wait;
  end process;
end architecture;
