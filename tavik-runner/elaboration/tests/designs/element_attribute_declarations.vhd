-- 'ELEMENT as a type mark: of arrays, arrays of arrays and unconstrained parameters.
entity tb is end;
architecture a of tb is
  type word_array is array (natural range <>) of bit_vector(7 downto 0);
  signal mem : word_array(0 to 3) := (x"01", x"02", x"04", x"08");
  function total(v : word_array) return integer is
    variable acc : v'element;
    variable n : integer := 0;
  begin
    for k in v'range loop
      acc := v(k);
      for b in acc'range loop
        if acc(b) = '1' then n := n + 2 ** b; end if;
      end loop;
    end loop;
    return n;
  end function;
begin
  process
    variable w : mem'element := x"ff";
    variable e : w'element := '0';
  begin
    report integer'image(w'length) & " " & integer'image(w'left) & " " & bit'image(e);
    wait for 0 ns;
    report integer'image(total(mem));
    report integer'image(mem'element'high);
    wait;
  end process;
end;
