entity tb is
end entity;

architecture a of tb is
  function to_int (v : bit_vector) return integer is
    variable n : integer := 0;
  begin
    for i in v'range loop
      n := n * 2;
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
  signal hi, lo : integer;
begin
  b : block
    port (q : out bit_vector(7 downto 0) := x"00");
    port map (to_int(q(7 downto 4)) => hi, to_int(q(3 downto 0)) => lo);
  begin
    q <= x"9c" after 1 ns;
  end block;
  process
  begin
    wait for 2 ns;
    report integer'image(hi) & " " & integer'image(lo);
    wait;
  end process;
end architecture;
