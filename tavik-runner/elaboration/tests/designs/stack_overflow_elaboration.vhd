-- Endless recursion in the value of a constant stops the elaboration with an error located at the function.
entity tb is
end entity;

architecture sim of tb is
  function count_up(n : integer) return integer is
  begin
    if n < 0 then
      return n;
    end if;
    return count_up(n + 1);
  end function;

  constant c : integer := count_up(0);
begin
  process
  begin
    report "c = " & integer'image(c);
    wait;
  end process;
end architecture;
