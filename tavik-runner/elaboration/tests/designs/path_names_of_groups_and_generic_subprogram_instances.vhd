-- 'PATH_NAME of group templates, groups and instances of generic subprograms: an instance's element is its
-- own designator with the signature that the actuals of its generic types give, named from outside or
-- from the objects of its body.
entity tb is end;
architecture sim of tb is
  group pair is (signal, signal);
  signal a, b : bit;
  group ab : pair (a, b);
  function gen_id generic (type U) parameter (v : U) return string is
    variable local : U := v;
  begin
    return local'path_name;
  end;
  function id_int is new gen_id generic map (U => integer);
  function id_bit is new gen_id generic map (U => bit);
  procedure gen_show generic (N : natural) is
    variable cnt : natural := N;
  begin
    report "show " & cnt'path_name & " " & gen_show'path_name;
  end procedure;
  procedure show3 is new gen_show generic map (N => 3);
begin
  process begin
    report pair'path_name & " " & ab'path_name & " " & ab'simple_name & " " & ab'instance_name;
    report id_int(5) & " " & id_bit('1');
    show3;
    report id_int'path_name & " " & id_bit'instance_name & " " & show3'path_name & " " & id_int'simple_name;
    wait;
  end process;
end architecture;
