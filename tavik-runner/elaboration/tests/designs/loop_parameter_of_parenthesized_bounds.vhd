-- A loop parameter whose range bounds are parenthesised literals is an INTEGER: conditions that
-- compare it or compute with it need its type.
entity tb is
end entity;

architecture sim of tb is
  type level is range -10 to 10;
begin
  process
    variable acc : integer := 0;
    variable n : level := 0;
  begin
    for j in (-3) to 5 loop
      next when j mod 4 = 0;
      acc := acc + j;
      exit when j > (4);
    end loop;
    for j in ((2)) downto (-(1)) loop
      if j = 0 then
        acc := acc * 10;
      end if;
    end loop;
    for k in (level'(-2)) to (2) loop
      if k > 0 then
        n := n + k;
      end if;
    end loop;
    report "acc " & integer'image(acc) & " n " & level'image(n);
    wait;
  end process;
end architecture;
