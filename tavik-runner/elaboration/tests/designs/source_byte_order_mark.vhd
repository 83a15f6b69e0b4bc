-- A source file that starts with a UTF-8 byte order mark analyses as if the mark were not there.
entity tb is
end entity;

architecture sim of tb is
begin
  process
  begin
    report "café " & integer'image(character'pos('é'));
    wait;
  end process;
end architecture;
