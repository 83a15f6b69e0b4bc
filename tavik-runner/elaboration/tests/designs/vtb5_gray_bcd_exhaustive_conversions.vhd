-- Exhaustive checks of small conversion blocks the way a bench sweeps every input: binary to Gray
-- and back (one bit changes between neighbours), binary to BCD by double dabble against division,
-- and a seven-segment decoder table indexed by a nibble, with a count of failures per block.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  function to_gray(b : unsigned) return unsigned is
  begin
    return b xor shift_right(b, 1);
  end function;

  function from_gray(g : unsigned) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(b'left) := g(g'left);
    for i in g'left - 1 downto g'right loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;

  function double_dabble(b : unsigned(7 downto 0)) return unsigned is
    variable s : unsigned(19 downto 0) := (others => '0');
  begin
    s(7 downto 0) := b;
    for i in 1 to 8 loop
      for d in 0 to 2 loop
        if s(11 + 4 * d downto 8 + 4 * d) > 4 then
          s(11 + 4 * d downto 8 + 4 * d) := s(11 + 4 * d downto 8 + 4 * d) + 3;
        end if;
      end loop;
      s := shift_left(s, 1);
    end loop;
    return s(19 downto 8);
  end function;

  type seg_table is array (0 to 15) of std_logic_vector(6 downto 0);
  constant segments : seg_table := ("1111110", "0110000", "1101101", "1111001", "0110011", "1011011", "1011111",
                                    "1110000", "1111111", "1111011", "1110111", "0011111", "1001110", "0111101",
                                    "1001111", "1000111");

  function ones(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
begin
  process
    variable gray_fail, bcd_fail : natural := 0;
    variable g, g_prev : unsigned(7 downto 0);
    variable bcd : unsigned(11 downto 0);
    variable lit : natural := 0;
  begin
    g_prev := to_gray(to_unsigned(255, 8));
    for i in 0 to 255 loop
      g := to_gray(to_unsigned(i, 8));
      if from_gray(g) /= i or ones(std_logic_vector(g xor g_prev)) /= 1 then
        gray_fail := gray_fail + 1;
      end if;
      g_prev := g;
      bcd := double_dabble(to_unsigned(i, 8));
      if to_integer(bcd(11 downto 8)) /= i / 100 or to_integer(bcd(7 downto 4)) /= (i / 10) mod 10 or
         to_integer(bcd(3 downto 0)) /= i mod 10 then
        bcd_fail := bcd_fail + 1;
      end if;
    end loop;
    for d in segments'range loop
      lit := lit + ones(segments(d));
    end loop;
    report "gray failures " & integer'image(gray_fail) & ", bcd failures " & integer'image(bcd_fail) &
      ", segments lit over all digits " & integer'image(lit);
    report "gray(200) " & to_hstring(to_gray(to_unsigned(200, 8))) & " bcd(200) " &
      to_hstring(double_dabble(to_unsigned(200, 8))) & " bcd(99) " & to_hstring(double_dabble(to_unsigned(99, 8)));
    wait;
  end process;
end architecture;
