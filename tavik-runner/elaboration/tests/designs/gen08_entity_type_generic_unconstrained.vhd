entity rev is
  generic (type vec_t; function reverse (v : vec_t) return vec_t; function img (v : vec_t) return string);
  port (i : in vec_t; o : out vec_t);
end entity;
architecture a of rev is
begin
  o <= reverse(i);
  process begin
    wait on o;
    report "rev " & img(o);
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
  function rbv (v : bit_vector) return bit_vector is
    variable r : bit_vector(v'range);
  begin
    for k in v'range loop r(k) := v(v'high - k + v'low); end loop;
    return r;
  end function;
  function rstr (v : string) return string is
    variable r : string(v'range);
  begin
    for k in v'range loop r(k) := v(v'high - k + v'low); end loop;
    return r;
  end function;
  function bimg (v : bit_vector) return string is begin return to_string(v); end function;
  function simg (v : string) return string is begin return v; end function;
  signal a, b : bit_vector(3 downto 0) := "0000";
  signal s, t : string(1 to 5) := "     ";
begin
  ub : entity work.rev generic map (vec_t => bit_vector, reverse => rbv, img => bimg) port map (a, b);
  us : entity work.rev generic map (vec_t => string, reverse => rstr, img => simg) port map (i => s, o => t);
  process begin
    a <= "1101"; s <= "hello";
    wait for 1 ns;
    report to_string(b) & " " & t;
    wait for 0 ns;
    report to_string(b) & " " & t;
    assert b = "1011" and t = "olleh" severity failure;
    wait;
  end process;
end architecture;
