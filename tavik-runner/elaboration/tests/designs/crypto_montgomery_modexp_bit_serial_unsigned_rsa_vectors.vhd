-- Modular exponentiation with a bit-serial radix-2 Montgomery multiplier on numeric_std unsigned: the
-- multiplier entity takes WIDTH + 1 cycles per product, an exponentiation FSM squares and multiplies
-- through it, and the bench checks the textbook RSA example (n = 3233, e = 17, d = 2753) and 96-bit
-- products and powers against square-and-multiply with the numeric_std "mod" operator.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity montgomery_mul is
  generic (WIDTH : positive);
  port (
    clk, start : in std_ulogic;
    a, b, n    : in unsigned(WIDTH - 1 downto 0);
    result     : out unsigned(WIDTH - 1 downto 0);
    done       : out std_ulogic
  );
end entity;

architecture serial of montgomery_mul is
  signal acc   : unsigned(WIDTH + 1 downto 0);
  signal index : natural range 0 to WIDTH;
  signal busy  : boolean := false;
begin
  process (clk)
    variable t : unsigned(WIDTH + 1 downto 0);
  begin
    if rising_edge(clk) then
      done <= '0';
      if start = '1' then
        acc <= (others => '0');
        index <= 0;
        busy <= true;
      elsif busy then
        if index < WIDTH then
          t := acc;
          if a(index) = '1' then
            t := t + b;
          end if;
          if t(0) = '1' then
            t := t + n;
          end if;
          acc <= shift_right(t, 1);
          index <= index + 1;
        else
          if acc >= n then
            result <= resize(acc - n, WIDTH);
          else
            result <= resize(acc, WIDTH);
          end if;
          done <= '1';
          busy <= false;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;

entity tb is
end entity;

architecture bench of tb is
  constant W : positive := 96;
  signal clk, start, done : std_ulogic := '0';
  signal a, b, n, result  : unsigned(W - 1 downto 0) := (others => '0');
  signal running          : boolean := true;

  function mod_mul(x, y, m : unsigned) return unsigned is
  begin
    return resize((x * y) mod m, m'length);
  end function;

  function mod_pow(base, exponent, m : unsigned) return unsigned is
    variable r : unsigned(m'range) := resize(to_unsigned(1, 2), m'length);
    variable x : unsigned(m'range) := resize(base mod m, m'length);
  begin
    for i in exponent'reverse_range loop
      if exponent(i) = '1' then
        r := mod_mul(r, x, m);
      end if;
      x := mod_mul(x, x, m);
    end loop;
    return r;
  end function;
begin
  clk <= not clk after 5 ns when running;

  mul : entity work.montgomery_mul generic map (WIDTH => W)
    port map (clk => clk, start => start, a => a, b => b, n => n, result => result, done => done);

  process
    variable errors : natural := 0;
    variable products : natural := 0;

    -- x * y * 2^-W mod m through the hardware
    procedure mont(x, y : unsigned(W - 1 downto 0); variable r : out unsigned(W - 1 downto 0)) is
    begin
      a <= x;
      b <= y;
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and done = '1';
      r := result;
      products := products + 1;
    end procedure;

    -- base ** exponent mod m: into the Montgomery domain with R^2 mod m, then left-to-right
    procedure power(base, exponent, m : unsigned(W - 1 downto 0); variable r : out unsigned(W - 1 downto 0)) is
      variable r2, x, acc : unsigned(W - 1 downto 0);
      variable one        : unsigned(W - 1 downto 0) := to_unsigned(1, W);
      constant R_SQUARED  : unsigned(W - 1 downto 0) :=
        resize(shift_left(resize(to_unsigned(1, 1), 2 * W + 1), 2 * W) mod resize(m, 2 * W + 1), W);
    begin
      n <= m;
      mont(base, R_SQUARED, x);
      mont(one, R_SQUARED, acc);
      for i in exponent'range loop
        mont(acc, acc, acc);
        if exponent(i) = '1' then
          mont(acc, x, acc);
        end if;
      end loop;
      mont(acc, one, r);
    end procedure;

    variable c, m, expected : unsigned(W - 1 downto 0);
    variable modulus        : unsigned(W - 1 downto 0);
    variable e              : unsigned(W - 1 downto 0);
  begin
    power(to_unsigned(65, W), to_unsigned(17, W), to_unsigned(3233, W), c);
    power(c, to_unsigned(2753, W), to_unsigned(3233, W), m);
    report "rsa 3233: 65 ** 17 = " & integer'image(to_integer(c)) & ", back " & integer'image(to_integer(m));
    if to_integer(c) /= 2790 or to_integer(m) /= 65 then
      errors := errors + 1;
    end if;

    modulus := x"F123456789ABCDEF01234567" or to_unsigned(1, W);
    e := x"00000000000000000001000F";
    for k in 1 to 3 loop
      c := resize(x"0BADC0FFEE0DDF00D" * to_unsigned(k, 8), W) mod modulus;
      power(c, e, modulus, m);
      expected := mod_pow(c, e, modulus);
      report "96-bit power " & integer'image(k) & ": " & to_hstring(m);
      if m /= expected then
        report "expected " & to_hstring(expected) severity error;
        errors := errors + 1;
      end if;
    end loop;
    report integer'image(products) & " products by " & time'image(now) & ", " & integer'image(errors) & " errors";
    running <= false;
    finish;
  end process;
end architecture;
