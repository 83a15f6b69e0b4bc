entity tb is end;
architecture a of tb is
  type t_arr is array (positive range <>) of character;
  function rot13(s : string) return string is
    variable r : string(s'range);
    variable p : integer;
  begin
    for i in s'range loop
      p := character'pos(s(i));
      if p >= 97 and p <= 122 then p := (p - 97 + 13) mod 26 + 97;
      elsif p >= 65 and p <= 90 then p := (p - 65 + 13) mod 26 + 65; end if;
      r(i) := character'val(p);
    end loop;
    return r;
  end;
  function rev(s : string) return string is
    variable r : string(s'reverse_range);
  begin
    for i in s'range loop r(i) := s(i); end loop;
    return r;
  end;
  signal msg : string(1 to 11) := "Hello World";
begin
  process
    variable d : string(7 downto 1) := "abcdefg";
    constant rr : string := rev(d);
  begin
    report rot13(msg) & " " & rot13(rot13(msg));
    report rot13(d(5 downto 2));
    report rr & " " & integer'image(rr'left) & " " & boolean'image(rr'ascending) & " " & rr(1 to 2);
    msg(1 to 5) <= "HELLO";
    wait for 1 ns;
    report msg & " " & msg'path_name & " " & msg'instance_name;
    report tb'path_name & " " & rev'simple_name;
    wait;
  end process;
end;
