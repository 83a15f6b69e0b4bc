-- An entity with two architectures, a configuration choosing the first and a package, all in one library.
entity hello is
  generic (greeting : string := "hello");
end entity hello;

architecture plain of hello is
begin
  process
  begin
    report "lib " & greeting & " from plain";
    wait;
  end process;
end architecture plain;

architecture loud of hello is
begin
  process
  begin
    report "lib " & greeting & " from loud";
    wait;
  end process;
end architecture loud;

configuration hello_plain of hello is
  for plain
  end for;
end configuration hello_plain;

package names is
  constant who : string := "names";
end package names;
