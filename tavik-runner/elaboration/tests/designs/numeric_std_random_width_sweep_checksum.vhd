library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use ieee.math_real.all;
entity tb is
  generic (N : positive := 300);
end;
architecture sim of tb is
begin
  process
    variable s1 : positive := 17;
    variable s2 : positive := 4711;
    impure function rnd(lim : positive) return natural is
      variable r : real;
    begin
      uniform(s1, s2, r);
      return integer(floor(r * real(lim)));
    end function;
    impure function rvec(n : natural; meta : boolean) return std_logic_vector is
      variable v : std_logic_vector(n - 1 downto 0);
      constant al : std_logic_vector(0 to 8) := "UX01ZWLH-";
    begin
      for i in v'range loop
        if meta and rnd(25) = 0 then v(i) := al(rnd(9)); else v(i) := al(2 + rnd(2)); end if;
      end loop;
      return v;
    end function;
    function fold(acc : natural; v : std_logic_vector) return natural is
      variable a : natural := acc;
    begin
      for i in v'range loop
        a := (a * 3 + std_logic'pos(v(i))) mod 1000003;
      end loop;
      return a;
    end function;
    function fold(acc : natural; b : boolean) return natural is
    begin
      return (acc * 7 + boolean'pos(b)) mod 1000003;
    end function;
    function fold(acc : natural; i : integer) return natural is
    begin
      return (acc * 11 + (i mod 65536)) mod 1000003;
    end function;
    procedure one(it : natural; wa, wb, k : natural; meta : boolean; acc : inout natural) is
      variable ua : unsigned(wa - 1 downto 0);
      variable ub : unsigned(wb - 1 downto 0);
      variable sa : signed(wa - 1 downto 0);
      variable sb : signed(wb - 1 downto 0);
    begin
      ua := unsigned(rvec(wa, meta)); ub := unsigned(rvec(wb, meta));
      sa := signed(ua); sb := signed(ub);
      acc := fold(acc, std_logic_vector(ua + ub));
      acc := fold(acc, std_logic_vector(sa - sb));
      acc := fold(acc, std_logic_vector(ua * ub));
      acc := fold(acc, std_logic_vector(sa * sb));
      if ub /= 0 and not is_x(std_logic_vector(ub)) then
        acc := fold(acc, std_logic_vector(ua / ub));
        acc := fold(acc, std_logic_vector(ua mod ub));
      end if;
      if sb /= 0 and not is_x(std_logic_vector(sb)) then
        acc := fold(acc, std_logic_vector(sa rem sb));
        acc := fold(acc, std_logic_vector(sa mod sb));
        acc := fold(acc, std_logic_vector(sa / sb));
      end if;
      acc := fold(acc, ua < ub); acc := fold(acc, sa >= sb); acc := fold(acc, ua = ub); acc := fold(acc, sa /= sb);
      acc := fold(acc, std_logic_vector'("" & (ua ?< ub) & (sa ?>= sb)));
      acc := fold(acc, std_logic_vector(shift_left(ua, k))); acc := fold(acc, std_logic_vector(shift_right(sa, k)));
      acc := fold(acc, std_logic_vector(rotate_right(ua, k))); acc := fold(acc, std_logic_vector(sa sla k));
      acc := fold(acc, std_logic_vector(resize(sa, wb))); acc := fold(acc, std_logic_vector(resize(ua, wb)));
      acc := fold(acc, std_logic_vector(ua + k)); acc := fold(acc, std_logic_vector(sa - k));
      acc := fold(acc, std_logic_vector(ua xor resize(ub, wa))); acc := fold(acc, std_logic_vector(not sa));
      acc := fold(acc, std_logic_vector(maximum(sa, sb)));
      if wa <= 31 then acc := fold(acc, to_integer(ua)); end if;
      if wa <= 32 then acc := fold(acc, to_integer(sa)); end if;
      acc := fold(acc, find_leftmost(ua, '1')); acc := fold(acc, find_rightmost(sb, '1'));
      acc := fold(acc, std_match(ua, ub));
      if it mod 50 = 0 then
        report "it " & integer'image(it) & " wa=" & integer'image(wa) & " wb=" & integer'image(wb) & " acc=" & integer'image(acc)
          & " " & to_hstring(ua) & " " & to_hstring(sb) & " " & to_hstring(ua * ub);
      end if;
    end procedure;
    variable acc : natural := 0;
  begin
    for it in 1 to N loop
      one(it, 1 + rnd(90), 1 + rnd(90), rnd(100), false, acc);
    end loop;
    report "acc clean " & integer'image(acc);
    for it in 1 to N / 3 loop
      one(it, 1 + rnd(12), 1 + rnd(12), rnd(14), true, acc);
    end loop;
    report "acc meta " & integer'image(acc);
    wait;
  end process;
end;
