entity tb is end;
architecture a of tb is
  signal flags : boolean_vector(0 to 3) := (others => false);
  signal iv : integer_vector(1 to 4) := (4, 3, 2, 1);
  signal rv : real_vector(0 to 1) := (0.5, 1.5);
  signal tv : time_vector(0 to 2) := (1 ns, 2 ns, 3 ns);
  function count(b : boolean_vector) return natural is
    variable n : natural := 0;
  begin
    for i in b'range loop
      if b(i) then n := n + 1; end if;
    end loop;
    return n;
  end function;
  function bimg(b : boolean_vector) return string is
    variable s : string(1 to b'length);
  begin
    for i in 0 to b'length - 1 loop
      s(i + 1) := 'T' when b(b'left + i) else 'F';
    end loop;
    return s;
  end function;
begin
  process
    variable a, b : boolean_vector(0 to 3);
  begin
    a := (true, false, true, false);
    b := (true, true, false, false);
    report "and " & bimg(a and b) & " or " & bimg(a or b) & " xor " & bimg(a xor b) & " not " & bimg(not a) & " nand " & bimg(a nand b);
    report "red and " & boolean'image(and a) & " or " & boolean'image(or a) & " xor " & boolean'image(xor a);
    report "sll " & bimg(a sll 1) & " rol " & bimg(a rol 1) & " sra " & bimg(a sra 1) & " count " & integer'image(count(a or b));
    report "cmp " & boolean'image(a < b) & " " & boolean'image(a = (true, false, true, false)) & " max " & bimg(maximum(a, b));
    report "iv cmp " & boolean'image(iv > (4, 2, 9, 9)) & " " & boolean'image(integer_vector'(1, 2) < (1, 2, 0));
    report "rv " & real'image(rv(1) - rv(0)) & " eq " & boolean'image(rv = (0.5, 1.5)) & " max " & real'image(maximum(rv));
    report "tv sum " & time'image(tv(0) + tv(1) + tv(2)) & " min " & time'image(minimum(tv));
    flags <= a xor b;
    iv <= iv(2 to 4) & iv(1);
    wait for 1 ns;
    report "flags " & bimg(flags) & " iv " & integer'image(iv(1)) & integer'image(iv(2)) & integer'image(iv(3)) & integer'image(iv(4));
    report "max iv " & integer'image(maximum(iv)) & " min iv " & integer'image(minimum(iv));
    wait;
  end process;
end;
