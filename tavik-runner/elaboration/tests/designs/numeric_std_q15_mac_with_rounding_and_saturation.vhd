library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use ieee.math_real.all;
-- Q1.15 multiply-accumulate with rounding and saturation
entity tb is end;
architecture sim of tb is
  subtype q15 is signed(15 downto 0);
  type q15_arr is array (natural range <>) of q15;
  function to_q15(x : real) return q15 is
    variable v : integer;
  begin
    v := integer(round(x * 32768.0));
    if v > 32767 then v := 32767; elsif v < -32768 then v := -32768; end if;
    return to_signed(v, 16);
  end function;
  function sat(x : signed; w : positive) return signed is
    variable hi, lo : signed(w-1 downto 0);
  begin
    hi := (others => '1'); hi(w-1) := '0';
    lo := (others => '0'); lo(w-1) := '1';
    if x > resize(hi, x'length) then return hi;
    elsif x < resize(lo, x'length) then return lo;
    else return resize(x, w);
    end if;
  end function;
  function qmul(a, b : q15) return q15 is
    variable p : signed(31 downto 0);
    variable r : signed(31 downto 0);
  begin
    p := a * b;
    r := shift_right(p + to_signed(2**14, 32), 15);
    return sat(r, 16);
  end function;
  function image(x : q15) return string is
  begin
    return to_hstring(x) & "(" & integer'image(to_integer(x)) & ")";
  end function;
  signal clk : std_logic := '0';
  signal acc : signed(39 downto 0) := (others => '0');
  signal xin, coef : q15 := (others => '0');
  signal en : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 2 ns when not stop;
  mac : process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      acc <= acc + resize(xin * coef, acc'length);
    end if;
  end process;
  stim : process
    constant coefs : q15_arr := (to_q15(0.5), to_q15(-0.25), to_q15(0.999), to_q15(-1.0), to_q15(0.125), to_q15(1.5));
    variable s1, s2 : positive := 7;
    variable r : real;
    variable x : q15;
    variable m : q15;
  begin
    for i in coefs'range loop
      report "coef " & integer'image(i) & " " & image(coefs(i));
    end loop;
    report "mul " & image(qmul(to_q15(0.5), to_q15(0.5))) & " " & image(qmul(to_q15(-1.0), to_q15(-1.0)))
      & " " & image(qmul(to_q15(-0.5), to_q15(0.75))) & " " & image(qmul(x"7FFF", x"8000"));
    report "sat " & to_string(sat(to_signed(300, 12), 8)) & " " & to_string(sat(to_signed(-300, 12), 8))
      & " " & to_string(sat(to_signed(-5, 12), 8)) & " " & to_string(sat(to_signed(127, 9), 8));
    en <= '1';
    for i in 0 to 23 loop
      uniform(s1, s2, r);
      x := to_q15(2.0 * r - 1.0);
      xin <= x;
      coef <= coefs(i mod coefs'length);
      wait until falling_edge(clk);
      if i mod 4 = 3 then
        report "i=" & integer'image(i) & " x=" & image(x) & " acc=" & to_hstring(acc);
      end if;
    end loop;
    en <= '0';
    wait until falling_edge(clk);
    m := sat(shift_right(acc, 15), 16);
    report "final acc " & to_hstring(acc) & " " & to_string(acc(39 downto 32)) & " m=" & image(m)
      & " abs " & image(abs m) & " neg " & image(-m);
    report "resize " & to_string(resize(signed'("10110"), 3)) & " " & to_string(resize(signed'("01110"), 3))
      & " " & to_string(resize(signed'("101"), 7)) & " " & to_string(resize(unsigned'("10110"), 3));
    stop <= true;
    wait;
  end process;
end;
