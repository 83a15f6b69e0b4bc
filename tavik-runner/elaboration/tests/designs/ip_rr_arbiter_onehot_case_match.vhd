-- Round-robin arbiter with one-hot grants (double-width mask trick) and a
-- priority encoder written with case? on don't-care choices; the bench
-- checks fairness, one-hotness and the encoder against a loop model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity rr_arbiter is
  generic (N : positive := 4);
  port (
    clk, rst : in std_logic;
    req : in std_logic_vector(N - 1 downto 0);
    grant : out std_logic_vector(N - 1 downto 0));
end entity;

architecture rtl of rr_arbiter is
  signal last : std_logic_vector(N - 1 downto 0) := (0 => '1', others => '0');
  signal g : std_logic_vector(N - 1 downto 0);
begin
  -- rotate priority to the request after the last grant
  process (req, last)
    variable double : unsigned(2 * N - 1 downto 0);
    variable masked : unsigned(2 * N - 1 downto 0);
    variable pick : unsigned(2 * N - 1 downto 0);
    variable base : unsigned(2 * N - 1 downto 0);
  begin
    double := unsigned(req & req);
    base := resize(unsigned(last), 2 * N) sll 1;
    masked := double and not (base - 1);
    pick := masked and (not masked + 1);
    if pick = 0 then
      g <= (others => '0');
    else
      g <= std_logic_vector(pick(2 * N - 1 downto N) or pick(N - 1 downto 0));
    end if;
  end process;
  grant <= g;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        last <= (0 => '1', others => '0');
      elsif g /= (g'range => '0') then
        last <= g;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity prio_enc8 is
  port (
    irq : in std_logic_vector(7 downto 0);
    code : out std_logic_vector(2 downto 0);
    any : out std_logic);
end entity;

architecture matching of prio_enc8 is
begin
  process (irq)
  begin
    any <= '1';
    case? irq is
      when "1-------" => code <= "111";
      when "01------" => code <= "110";
      when "001-----" => code <= "101";
      when "0001----" => code <= "100";
      when "00001---" => code <= "011";
      when "000001--" => code <= "010";
      when "0000001-" => code <= "001";
      when "00000001" => code <= "000";
      when others => code <= "000"; any <= '0';
    end case?;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant N : positive := 5;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req, grant : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal irq : std_logic_vector(7 downto 0);
  signal code : std_logic_vector(2 downto 0);
  signal any : std_logic;
  signal running : boolean := true;
  type count_array is array (0 to N - 1) of natural;
begin
  clk <= not clk after 5 ns when running;
  arb : entity work.rr_arbiter generic map (N => N) port map (clk, rst, req, grant);
  enc : entity work.prio_enc8 port map (irq, code, any);

  arbiter_check : process
    variable counts : count_array := (others => 0);
    variable order : string(1 to 12);
    variable ones : natural;
  begin
    wait until falling_edge(clk);
    rst <= '0';
    req <= "11111";
    for i in 1 to 10 loop
      wait until falling_edge(clk);
      for k in 0 to N - 1 loop
        if grant(k) = '1' then
          counts(k) := counts(k) + 1;
          order(i) := character'val(character'pos('0') + k);
        end if;
      end loop;
    end loop;
    req <= "10010";
    for i in 11 to 12 loop
      wait until falling_edge(clk);
      order(i) := '?';
      for k in 0 to N - 1 loop
        if grant(k) = '1' then
          order(i) := character'val(character'pos('0') + k);
        end if;
      end loop;
    end loop;
    report "grant order " & order;
    for k in counts'range loop
      assert counts(k) = 2 report "unfair share for " & integer'image(k) severity error;
    end loop;
    req <= "00000";
    wait until falling_edge(clk);
    assert grant = "00000" report "grant without request" severity error;
    -- every request pattern gives at most one grant, to a requester
    for v in 0 to 2 ** N - 1 loop
      req <= std_logic_vector(to_unsigned(v, N));
      wait until falling_edge(clk);
      ones := 0;
      for k in 0 to N - 1 loop
        if grant(k) = '1' then
          ones := ones + 1;
          assert req(k) = '1' report "grant to idle requester" severity error;
        end if;
      end loop;
      assert ones = 1 or (ones = 0 and v = 0) report "not one-hot for " & integer'image(v)
        severity error;
    end loop;
    report "arbiter patterns checked";
    running <= false;
    wait;
  end process;

  encoder_check : process
    variable expect : integer;
    variable mismatches : natural := 0;
  begin
    for v in 0 to 255 loop
      irq <= std_logic_vector(to_unsigned(v, 8));
      wait for 1 ns;
      expect := -1;
      for k in 7 downto 0 loop
        if irq(k) = '1' then
          expect := k;
          exit;
        end if;
      end loop;
      if (expect = -1 and any /= '0') or (expect >= 0 and to_integer(unsigned(code)) /= expect) then
        mismatches := mismatches + 1;
      end if;
    end loop;
    irq <= "00L1H000";
    wait for 1 ns;
    report "encoder mismatches " & integer'image(mismatches) & "; weak bits give code "
      & to_string(code) & " any " & std_logic'image(any);
    wait;
  end process;
end architecture;
