library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  procedure fold(h : inout natural; v : std_ulogic_vector) is
  begin
    h := (h * 7 + v'length) mod 1000003;
    for i in v'range loop
      h := (h * 3 + std_ulogic'pos(v(i))) mod 1000003;
    end loop;
  end procedure;

  procedure fold(h : inout natural; b : boolean) is
  begin
    h := (h * 5 + boolean'pos(b) + 1) mod 1000003;
  end procedure;

  -- Operands whose bounds are known only when the call is made.
  procedure mix_u(h : inout natural; a, b : unsigned; k : natural) is
    variable r : unsigned(a'range);
  begin
    fold(h, std_ulogic_vector(a + b));
    fold(h, std_ulogic_vector(a - b));
    fold(h, std_ulogic_vector(b - a));
    fold(h, std_ulogic_vector(a + k));
    fold(h, std_ulogic_vector(k - a));
    if a'length = b'length then
      fold(h, std_ulogic_vector(a and b));
      fold(h, std_ulogic_vector(a xor b));
    end if;
    fold(h, std_ulogic_vector(not b));
    fold(h, a < b);
    fold(h, a = b);
    fold(h, a >= k);
    fold(h, k /= b);
    fold(h, std_ulogic_vector(resize(a, b'length)));
    fold(h, std_ulogic_vector(resize(b, a'length + 1)));
    fold(h, std_ulogic_vector(to_unsigned(k, a'length)));
    fold(h, std_ulogic_vector(shift_left(a, k mod 70)));
    fold(h, std_ulogic_vector(rotate_right(b, k)));
    fold(h, std_ulogic_vector(a srl (k mod 70) - 35));
    r := a;
    r := r + 1;
    fold(h, std_ulogic_vector(r));
    if a'length > 0 and a'length <= 31 then
      h := (h + to_integer(a)) mod 1000003;
    end if;
    if a'length + b'length <= 64 then
      fold(h, std_ulogic_vector(a * b));
    end if;
  end procedure;

  procedure mix_s(h : inout natural; a, b : signed; k : integer) is
  begin
    fold(h, std_ulogic_vector(a + b));
    fold(h, std_ulogic_vector(a - b));
    fold(h, std_ulogic_vector(a + k));
    fold(h, std_ulogic_vector(k - b));
    fold(h, std_ulogic_vector(-a));
    if a'length = b'length then
      fold(h, std_ulogic_vector(a or b));
    end if;
    fold(h, a < b);
    fold(h, a > k);
    fold(h, k <= b);
    fold(h, std_ulogic_vector(resize(a, 3)));
    fold(h, std_ulogic_vector(resize(b, a'length + 2)));
    fold(h, std_ulogic_vector(to_signed(k, b'length)));
    fold(h, std_ulogic_vector(shift_right(a, abs k mod 70)));
    fold(h, std_ulogic_vector(b sra k));
    fold(h, std_ulogic_vector(a sla (k mod 7)));
    if a'length > 0 and a'length <= 32 then
      h := (h + to_integer(a) mod 1000) mod 1000003;
    end if;
    if a'length + b'length <= 64 then
      fold(h, std_ulogic_vector(a * b));
    end if;
  end procedure;
begin
  process
    variable big : unsigned(199 downto 0);
    variable bigs : signed(0 to 199);
    variable n : unsigned(0 downto 1);
    variable h : natural := 0;
    variable k : integer;
  begin
    for it in 0 to 30 loop
      for i in big'range loop
        if ((i * 13 + it * 7) mod 11) < 5 then
          big(i) := '1';
        else
          big(i) := '0';
        end if;
      end loop;
      bigs := signed(std_ulogic_vector(big) ror (it * 3));
      k := it * 2347 - 30000;
      mix_u(h, big(0 downto 0), big(1 downto 1), abs k);
      mix_u(h, big(4 downto 0), big(9 downto 5), abs k);
      mix_u(h, big(62 downto 0), big(63 downto 1), it);
      mix_u(h, big(63 downto 0), big(127 downto 64), it);
      mix_u(h, big(64 downto 0), big(129 downto 65), it * 3);
      mix_u(h, big(127 downto 0), big(191 downto 64), it);
      mix_u(h, big(31 downto 0), big(63 downto 32), abs k);
      mix_u(h, big(40 downto 10), big(30 downto 0), abs k);
      mix_u(h, big(63 downto 0), big(64 downto 2), it);
      mix_u(h, big(10 downto 0), big(63 downto 0), abs k);
      mix_u(h, n, big(7 downto 0), it);
      mix_u(h, big(7 downto 0), n, it);
      mix_s(h, bigs(0 to 0), bigs(1 to 1), k);
      mix_s(h, bigs(3 to 9), bigs(10 to 16), k);
      mix_s(h, bigs(0 to 63), bigs(64 to 127), k);
      mix_s(h, bigs(0 to 62), bigs(1 to 64), it);
      mix_s(h, bigs(0 to 64), bigs(100 to 164), -it);
      mix_s(h, bigs(0 to 31), bigs(32 to 63), k);
      mix_s(h, bigs(5 to 20), bigs(40 to 79), k);
      mix_s(h, bigs(50 to 99), bigs(0 to 13), -it);
    end loop;
    report "checksum " & integer'image(h);
    wait;
  end process;
end architecture;
