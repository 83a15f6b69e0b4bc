-- A round-robin arbiter and a priority encoder on ports whose widths come
-- from generics, one-hot generates over 'range, a string generic for
-- messages, and the classic test-bench end: a free-running clock and a
-- failure assertion that stops the simulation.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prio_enc is
  generic (N : positive := 8);
  port (req : in std_logic_vector(N - 1 downto 0);
        idx : out unsigned(3 downto 0);
        any : out std_logic);
end entity;

architecture rtl of prio_enc is
begin
  process (req)
  begin
    idx <= (others => '0');
    any <= '0';
    for i in req'low to req'high loop
      if req(i) = '1' then
        idx <= to_unsigned(i, idx'length);
        any <= '1';
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity rr_arbiter is
  generic (N : positive := 4; TAG : string := "arb");
  port (clk, rst : in std_logic;
        req : in std_logic_vector(0 to N - 1);
        gnt : out std_logic_vector(0 to N - 1));
end entity;

architecture rtl of rr_arbiter is
  signal last : natural range 0 to N - 1 := N - 1;
  signal gnt_i : std_logic_vector(gnt'range) := (others => '0');
  signal onehot_ok : std_logic_vector(gnt'range);
begin
  process (clk)
    variable k : natural;
    variable found : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        gnt_i <= (others => '0');
        last <= N - 1;
      else
        gnt_i <= (others => '0');
        found := false;
        for off in 1 to N loop
          k := (last + off) mod N;
          if not found and req(k) = '1' then
            gnt_i(k) <= '1';
            last <= k;
            found := true;
          end if;
        end loop;
      end if;
    end if;
  end process;
  gnt <= gnt_i;

  -- each grant bit may only be set when no other is
  checks : for i in gnt_i'range generate
    function mask_of(pos : natural) return std_logic_vector is
      variable m : std_logic_vector(0 to N - 1) := (others => '1');
    begin
      m(pos) := '0';
      return m;
    end function;
    constant others_mask : std_logic_vector(gnt_i'range) := mask_of(i);
  begin
    onehot_ok(i) <= '0' when gnt_i(i) = '1' and (gnt_i and others_mask) /= (gnt_i'range => '0') else '1';
    assert onehot_ok(i) = '1' report TAG & ": grant " & integer'image(i) & " not one-hot" severity error;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture behavior of tb is
  constant N : positive := 4;
  constant CLK_PERIOD : time := 20 ns;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req, gnt : std_logic_vector(0 to N - 1) := (others => '0');
  signal preq : std_logic_vector(7 downto 0) := (others => '0');
  signal pidx : unsigned(3 downto 0);
  signal pany : std_logic;
begin
  clk <= not clk after CLK_PERIOD / 2;

  uut : entity work.rr_arbiter generic map (N => N, TAG => "rr4") port map (clk, rst, req, gnt);
  enc : entity work.prio_enc port map (preq, pidx, pany);

  stim_proc : process
    type grants_t is array (natural range <>) of std_logic_vector(0 to N - 1);
    constant expected : grants_t := ("1000", "0010", "0001", "1000", "0010");
    variable count : integer := 0;
  begin
    wait for CLK_PERIOD * 2;
    rst <= '0';
    req <= "1011";
    for i in expected'range loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report "grant " & to_string(gnt);
      assert gnt = expected(i) report "expected " & to_string(expected(i)) severity error;
    end loop;
    req <= "0000";
    wait until rising_edge(clk);
    wait for 1 ns;
    assert gnt = "0000" severity error;

    for i in 0 to 7 loop
      preq <= (others => '0');
      preq(i) <= '1';
      preq(0) <= '1';
      wait for 1 ns;
      assert pidx = i and pany = '1' report "encoder " & integer'image(i) severity error;
    end loop;
    preq <= x"00";
    wait for 1 ns;
    assert pany = '0' severity error;
    report "encoder checked";

    wait for CLK_PERIOD * 3;
    assert false report "Simulation finished" severity failure;
  end process;
end architecture;
