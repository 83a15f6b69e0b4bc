library ieee;
use ieee.numeric_bit.all;
entity gcd is
  port (clk, start : in bit; a, b : in unsigned(15 downto 0); result : out unsigned(15 downto 0); done : out bit);
end entity;
architecture rtl of gcd is
  signal x, y : unsigned(15 downto 0);
  signal busy : boolean := false;
begin
  process
  begin
    wait until clk = '1';
    done <= '0';
    if start = '1' then
      x <= a; y <= b; busy <= true;
    elsif busy then
      if x = y or y = 0 then
        result <= x; done <= '1'; busy <= false;
      elsif x > y then x <= x - y;
      else y <= y - x; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.numeric_bit.all;
entity tb is end entity;
architecture sim of tb is
  signal clk, start, done : bit := '0';
  signal a, b, r : unsigned(15 downto 0) := (others => '0');
  signal stop : boolean := false;
  function ref_gcd(p, q : natural) return natural is
    variable x : natural := p;
    variable y : natural := q;
    variable t : natural;
  begin
    while y /= 0 loop
      t := x mod y; x := y; y := t;
    end loop;
    return x;
  end function;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.gcd port map (clk, start, a, b, r, done);
  process
    variable errs, cycles, total : natural := 0;
    variable p, q : natural;
  begin
    for i in 1 to 60 loop
      p := (i * 7919) mod 5000 + 1;
      q := (i * 104729) mod 3000 + 1;
      a <= to_unsigned(p, 16); b <= to_unsigned(q, 16); start <= '1';
      wait until clk = '1';
      start <= '0';
      cycles := 0;
      loop
        wait until clk = '1';
        cycles := cycles + 1;
        exit when done = '1';
      end loop;
      total := total + cycles;
      if to_integer(r) /= ref_gcd(p, q) then errs := errs + 1; end if;
    end loop;
    report "gcd runs 60, errors " & integer'image(errs) & ", cycles " & integer'image(total) & ", last " & integer'image(to_integer(r))
      & " rol " & to_string(rotate_left(r, 3)) & " sra " & to_string(shift_right(signed(r), 2));
    stop <= true;
    wait;
  end process;
end architecture;
