-- A non-restoring integer square root unit, a Manchester encoder/decoder pair and a prescaled timer
-- with compare match and input capture, all on one clock
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity isqrt is
  generic (W : positive := 16);
  port (clk, start : in std_logic; radicand : in unsigned(W - 1 downto 0);
        root : out unsigned(W / 2 - 1 downto 0); remainder : out unsigned(W / 2 downto 0); done : out std_logic);
end entity;

architecture rtl of isqrt is
begin
  process (clk)
    variable x : unsigned(W - 1 downto 0);
    variable r : signed(W / 2 + 1 downto 0);
    variable q : unsigned(W / 2 - 1 downto 0);
    variable i : integer range -1 to W / 2 := -1;
  begin
    if rising_edge(clk) then
      done <= '0';
      if start = '1' then
        x := radicand; r := (others => '0'); q := (others => '0'); i := W / 2 - 1;
      elsif i >= 0 then
        -- bring down two bits, then subtract or add back 4q+1 / 4q+3 by the sign of the partial remainder
        if r >= 0 then
          r := shift_left(r, 2) + signed(resize(x(W - 1 downto W - 2), r'length))
               - signed(resize(q & "01", r'length));
        else
          r := shift_left(r, 2) + signed(resize(x(W - 1 downto W - 2), r'length))
               + signed(resize(q & "11", r'length));
        end if;
        x := shift_left(x, 2);
        q := q(q'left - 1 downto 0) & not r(r'left);
        if i = 0 then
          if r < 0 then r := r + signed(resize(q & '1', r'length)); end if;
          root <= q;
          remainder <= unsigned(r(W / 2 downto 0));
          done <= '1';
        end if;
        i := i - 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity manchester is
  port (clk : in std_logic; load : in std_logic; byte_in : in std_logic_vector(7 downto 0);
        line : out std_logic; byte_out : out std_logic_vector(7 downto 0); got : out std_logic);
end entity;

architecture rtl of manchester is
  signal tx_sh : std_logic_vector(7 downto 0);
  signal tx_n : natural range 0 to 16 := 16;
  signal l : std_logic := '0';
  signal prev : std_logic := '0';
  signal rx_sh : std_logic_vector(7 downto 0);
  signal rx_n : natural range 0 to 17 := 17;
begin
  line <= l;
  -- IEEE 802.3 convention: a one is low then high, two half-bits per clock
  tx : process (clk)
  begin
    if rising_edge(clk) then
      if load = '1' then
        tx_sh <= byte_in; tx_n <= 0;
      elsif tx_n < 16 then
        if tx_n mod 2 = 0 then
          l <= not tx_sh(7);
        else
          l <= tx_sh(7);
          tx_sh <= tx_sh(6 downto 0) & '0';
        end if;
        tx_n <= tx_n + 1;
      else
        l <= '0';
      end if;
    end if;
  end process;

  rx : process (clk)
  begin
    if rising_edge(clk) then
      got <= '0';
      prev <= l;
      if load = '1' then
        rx_n <= 0;
      elsif rx_n < 17 then
        -- the line lags the transmitter's count by one clock; the second half of each bit decides it
        if rx_n mod 2 = 0 and rx_n > 0 then
          assert l /= prev report "missing mid-bit transition" severity error;
          rx_sh <= rx_sh(6 downto 0) & l;
        end if;
        if rx_n = 16 then
          got <= '1';
          byte_out <= rx_sh(6 downto 0) & l;
        end if;
        rx_n <= rx_n + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity timer is
  generic (PRESCALE : positive := 3);
  port (clk, rst : in std_logic; compare : in unsigned(7 downto 0); capture_in : in std_logic;
        count : out unsigned(7 downto 0); match : out std_logic; captured : out unsigned(7 downto 0));
end entity;

architecture rtl of timer is
  signal pre : natural range 0 to PRESCALE - 1 := 0;
  signal cnt : unsigned(7 downto 0) := (others => '0');
  signal cap_d : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      match <= '0';
      cap_d <= capture_in;
      if rst = '1' then
        pre <= 0; cnt <= (others => '0'); captured <= (others => '0');
      else
        if pre = PRESCALE - 1 then
          pre <= 0;
          if cnt = compare then
            cnt <= (others => '0'); match <= '1';
          else
            cnt <= cnt + 1;
          end if;
        else
          pre <= pre + 1;
        end if;
        if capture_in = '1' and cap_d = '0' then captured <= cnt; end if;
      end if;
    end if;
  end process;
  count <= cnt;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal running : boolean := true;
  signal start, sq_done : std_logic := '0';
  signal rad : unsigned(15 downto 0) := (others => '0');
  signal root : unsigned(7 downto 0);
  signal rem_o : unsigned(8 downto 0);
  signal load, got, line : std_logic := '0';
  signal bin, bout : std_logic_vector(7 downto 0) := x"00";
  signal rst, cap : std_logic := '1';
  signal cmp, cnt, captured : unsigned(7 downto 0) := x"09";
  signal match : std_logic;
  signal matches : natural := 0;
begin
  clk <= not clk after 5 ns when running;
  u_sqrt : entity work.isqrt port map (clk, start, rad, root, rem_o, sq_done);
  u_man : entity work.manchester port map (clk, load, bin, line, bout, got);
  u_tmr : entity work.timer port map (clk, rst, cmp, cap, cnt, match, captured);

  process (clk)
  begin
    if rising_edge(clk) and match = '1' then matches <= matches + 1; end if;
  end process;

  process
    type nat_array is array (natural range <>) of natural;
    constant RADS : nat_array := (0, 1, 2, 15, 16, 17, 1000, 4095, 65535, 40000);
    constant BYTES : nat_array := (16#A5#, 16#00#, 16#FF#, 16#3C#);
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in RADS'range loop
      rad <= to_unsigned(RADS(i), 16);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and sq_done = '1';
      assert to_integer(root) ** 2 + to_integer(rem_o) = RADS(i) and (to_integer(root) + 1) ** 2 > RADS(i)
        report "isqrt(" & integer'image(RADS(i)) & ") = " & integer'image(to_integer(root)) & " rem "
          & integer'image(to_integer(rem_o)) severity error;
    end loop;
    report "square roots done at " & time'image(now) & ", last root " & integer'image(to_integer(root));
    cap <= '0';
    for i in BYTES'range loop
      bin <= std_logic_vector(to_unsigned(BYTES(i), 8));
      load <= '1';
      wait until rising_edge(clk);
      load <= '0';
      wait until rising_edge(clk) and got = '1';
      assert bout = bin report "manchester " & to_hstring(bout) severity error;
    end loop;
    cap <= '1';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    report "manchester bytes passed; timer count " & integer'image(to_integer(cnt)) & " captured "
      & integer'image(to_integer(captured)) & " matches " & integer'image(matches);
    running <= false;
    wait;
  end process;
end architecture;
