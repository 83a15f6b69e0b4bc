-- One-hot to binary and binary to one-hot encoders (the or-of-bits form),
-- a priority encoder with a valid flag, a leading-zero counter, and a
-- logarithmic barrel shifter built from for-generate stages with a
-- shift/rotate mode and arithmetic fill.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity onehot_to_bin is
  generic (N : positive := 8; W : positive := 3);
  port (oh : in std_logic_vector(N - 1 downto 0); bin : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of onehot_to_bin is
begin
  bits : for b in 0 to W - 1 generate
    process (oh)
      variable r : std_logic;
    begin
      r := '0';
      for i in 0 to N - 1 loop
        if (i / 2 ** b) mod 2 = 1 then
          r := r or oh(i);
        end if;
      end loop;
      bin(b) <= r;
    end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prio_enc is
  generic (N : positive := 8; W : positive := 3);
  port (
    req : in std_logic_vector(N - 1 downto 0);
    idx : out unsigned(W - 1 downto 0);
    valid : out std_logic;
    lzc : out natural range 0 to N);
end entity;

architecture rtl of prio_enc is
begin
  process (req)
  begin
    idx <= (others => '0');
    valid <= '0';
    lzc <= N;
    for i in 0 to N - 1 loop  -- the last match wins: the highest set bit
      if req(i) = '1' then
        idx <= to_unsigned(i, W);
        valid <= '1';
        lzc <= N - 1 - i;
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity barrel is
  generic (W : positive := 16; S : positive := 4);
  port (
    d : in std_logic_vector(W - 1 downto 0);
    amount : in unsigned(S - 1 downto 0);
    rotate, left, arith : in std_logic;
    q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of barrel is
  type stage_array is array (0 to S) of std_logic_vector(W - 1 downto 0);
  signal st : stage_array;
  signal fill : std_logic;
begin
  fill <= d(W - 1) when arith = '1' and left = '0' and rotate = '0' else '0';
  st(0) <= d;
  stages : for k in 0 to S - 1 generate
    constant SH : natural := 2 ** k;
  begin
    process (st(k), amount(k), rotate, left, fill)
      variable v : std_logic_vector(W - 1 downto 0);
    begin
      v := st(k);
      if amount(k) = '1' then
        if left = '1' then
          if rotate = '1' then
            v := v(W - 1 - SH downto 0) & v(W - 1 downto W - SH);
          else
            v := v(W - 1 - SH downto 0) & (SH - 1 downto 0 => '0');
          end if;
        else
          if rotate = '1' then
            v := v(SH - 1 downto 0) & v(W - 1 downto SH);
          else
            v := (SH - 1 downto 0 => fill) & v(W - 1 downto SH);
          end if;
        end if;
      end if;
      st(k + 1) <= v;
    end process;
  end generate;
  q <= st(S);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal oh : std_logic_vector(7 downto 0);
  signal bin : std_logic_vector(2 downto 0);
  signal req : std_logic_vector(7 downto 0);
  signal idx : unsigned(2 downto 0);
  signal valid : std_logic;
  signal lzc : natural;
  signal d, q : std_logic_vector(15 downto 0);
  signal amount : unsigned(3 downto 0);
  signal rotate, left, arith : std_logic;
begin
  e1 : entity work.onehot_to_bin port map (oh, bin);
  e2 : entity work.prio_enc port map (req, idx, valid, lzc);
  e3 : entity work.barrel port map (d, amount, rotate, left, arith, q);

  process
    variable expect : std_logic_vector(15 downto 0);
    variable x : unsigned(15 downto 0);
    variable errors : natural := 0;
  begin
    for i in 0 to 7 loop
      oh <= (others => '0');
      oh(i) <= '1';
      wait for 1 ns;
      assert to_integer(unsigned(bin)) = i report "onehot " & integer'image(i) severity error;
    end loop;
    for v in 0 to 255 loop
      req <= std_logic_vector(to_unsigned(v, 8));
      wait for 1 ns;
      if v = 0 then
        assert valid = '0' and lzc = 8 severity error;
      else
        assert valid = '1' and 2 ** to_integer(idx) <= v and v < 2 ** (to_integer(idx) + 1)
          report "prio " & integer'image(v) severity error;
        assert lzc = 7 - to_integer(idx) severity error;
      end if;
    end loop;
    x := x"B3C5";
    d <= std_logic_vector(x);
    for mode in 0 to 4 loop
      rotate <= '1' when mode >= 3 else '0';
      left <= '1' when mode = 0 or mode = 3 else '0';
      arith <= '1' when mode = 2 else '0';
      for n in 0 to 15 loop
        amount <= to_unsigned(n, 4);
        wait for 1 ns;
        case mode is
          when 0 => expect := std_logic_vector(shift_left(x, n));
          when 1 => expect := std_logic_vector(shift_right(x, n));
          when 2 => expect := std_logic_vector(shift_right(signed(x), n));
          when 3 => expect := std_logic_vector(rotate_left(x, n));
          when others => expect := std_logic_vector(rotate_right(x, n));
        end case;
        if q /= expect then
          errors := errors + 1;
          report "mode " & integer'image(mode) & " by " & integer'image(n) & ": " & to_hstring(q)
            & " /= " & to_hstring(expect) severity error;
        end if;
        if n = 5 then
          report "mode " & integer'image(mode) & " by 5: " & to_hstring(q);
        end if;
      end loop;
    end loop;
    report "barrel errors: " & integer'image(errors);
    wait;
  end process;
end architecture;
