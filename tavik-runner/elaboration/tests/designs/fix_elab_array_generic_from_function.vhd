-- Array generics computed by functions of scalar generics give signal bounds and generate ranges.
entity filter is
  generic (taps : integer_vector; start : natural := 0);
end;

architecture rtl of filter is
  function sum(v : integer_vector) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    return s;
  end;
  signal line_s : integer_vector(taps'range) := taps;
begin
  g : for i in taps'range generate
    p : process begin
      wait for (start + i + 1) * 1 ns;
      report "tap " & integer'image(i) & " = " & integer'image(line_s(i)) & " of sum " & integer'image(sum(taps));
      wait;
    end process;
  end generate;
end;

entity tb is end;

architecture a of tb is
  function make_taps(n : positive) return integer_vector is
    variable r : integer_vector(0 to n - 1);
  begin
    for i in r'range loop
      r(i) := (i + 1) * (n - i);
    end loop;
    return r;
  end;
  function reversed(v : integer_vector) return integer_vector is
    variable r : integer_vector(v'range);
  begin
    for i in v'range loop
      r(i) := v(v'right - (i - v'left));
    end loop;
    return r;
  end;
  constant n : positive := 4;
begin
  u0 : entity work.filter generic map (taps => make_taps(n));
  u1 : entity work.filter generic map (taps => reversed(make_taps(n - 1)), start => 10);
end;
