-- User resolution functions on the elements of composite subtypes: an element resolution of an array
-- subtype and a resolved field subtype of a record, each leaf resolved on its own by several processes.
entity tb is
end entity;

architecture sim of tb is
  function wired_or (values : bit_vector) return bit is
  begin
    for i in values'range loop
      if values(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end function;

  subtype wired_vector is (wired_or) bit_vector;
  subtype wired_bit is wired_or bit;
  type status is record
    flag : wired_bit;
    count : natural;
  end record;

  signal lines : wired_vector(3 downto 0);
  signal s : status;
begin
  lines <= "0001";
  lines(3 downto 2) <= "10";

  first : process
  begin
    lines <= "0100";
    s.flag <= '0';
    s.count <= 3;
    wait for 1 ns;
    lines <= "0000";
    s.flag <= '1';
    wait;
  end process;

  second : process
  begin
    s.flag <= '0';
    wait;
  end process;

  check : process
  begin
    wait for 0 ns;
    report "lines = " & to_string(lines) & " flag = " & bit'image(s.flag) & " count = "
      & integer'image(s.count);
    wait for 1 ns;
    wait for 0 ns;
    report "lines = " & to_string(lines) & " flag = " & bit'image(s.flag);
    wait;
  end process;
end architecture;
