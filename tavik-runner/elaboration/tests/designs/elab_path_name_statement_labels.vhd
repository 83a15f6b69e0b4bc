-- 'PATH_NAME and 'INSTANCE_NAME of statement labels: a process, loops with and without labels, labels of
-- other sequential statements of a process and of a procedure, and labels of concurrent statements that
-- stand for processes, in the architecture, in a block and in an instance.
entity leaf is
end entity;
architecture a of leaf is
  procedure show(text : string) is
  begin
    report text;
  end procedure;
begin
  lp : process
  begin
    pick : case 1 is
      when others => show("leaf pick " & pick'path_name & " " & pick'instance_name);
    end case;
    wait;
  end process;
  tell : show("leaf tell " & tell'path_name & " " & tell'instance_name);
end architecture;

entity tb is
end entity;
architecture a of tb is
  signal s, t : bit := '0';
  procedure step(n : integer) is
  begin
    inside : if n > 0 then
      report "step inside " & inside'path_name;
    end if;
  end procedure;
begin
  p : process
    variable v : integer := 0;
  begin
    report "p " & p'path_name & " " & p'instance_name;
    check : if v = 0 then
      report "check " & check'path_name & " " & check'instance_name;
    end if;
    say : report "say " & say'path_name;
    rows : for i in 1 to 1 loop
      report "rows " & rows'path_name & " i " & i'path_name;
      cols : while v = 0 loop
        bump : v := v + 1;
        report "bump " & bump'path_name & " cols " & cols'path_name;
      end loop;
    end loop;
    call : step(1);
    report "call " & call'path_name;
    wait;
  end process;
  copy : t <= s;
  guard_check : assert false report "guard_check " & guard_check'path_name & " copy " & copy'path_name
    severity note;
  b : block
  begin
    watch : assert false report "watch " & watch'path_name & " " & watch'instance_name severity note;
  end block;
  u : entity work.leaf;
end architecture;
