entity tb is
  generic (n : positive := 3);
end entity tb;

architecture sim of tb is
  subtype idx is natural range 0 to n - 1;
  type table is array (idx) of integer;
  function sum(v : bit_vector) return natural is
    variable s : natural := 0;
  begin
    for i in v'reverse_range loop
      if v(i) = '1' then
        s := s + i;
      end if;
    end loop;
    return s;
  end function;
begin
  process
    variable total : natural := 0;
    variable k : integer := 5;
    variable squares : table := (others => 0);
  begin
    -- Loops over subtypes and subtype indications whose range is known only at run time.
    for i in idx loop
      total := total + i;
    end loop;
    for i in natural range 1 to k loop
      total := total + 10 * i;
    end loop;
    for i in natural range k downto k - 1 loop
      total := total + 1000;
    end loop;
    for i in integer'high - 1 to integer'high loop
      total := total + 10000;
    end loop;
    for i in squares'range loop
      squares(i) := i * i;
    end loop;
    report "squares " & integer'image(squares(n - 1)) & " length " & integer'image(squares'length);
    report "total " & integer'image(total) & " sum " & integer'image(sum("1011")) & " " &
           integer'image(sum(bit_vector'(5 downto 2 => '1')));
    wait;
  end process;
end architecture sim;
