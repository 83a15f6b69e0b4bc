-- Endless mutual recursion in the value of a constant stops the elaboration with an error located at the
-- function called last.
entity tb is
end entity;

architecture sim of tb is
  function down(n : integer) return integer;

  function up(n : integer) return integer is
  begin
    if n < 0 then
      return n;
    end if;
    return down(n + 2);
  end function;

  function down(n : integer) return integer is
  begin
    return up(n - 1);
  end function;

  constant c : integer := up(0);
begin
  process
  begin
    report "c = " & integer'image(c);
    wait;
  end process;
end architecture;
