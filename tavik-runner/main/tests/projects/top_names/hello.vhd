-- An entity of the same name in work.
entity hello is
end entity hello;

architecture rtl of hello is
begin
  process
  begin
    report "work hello";
    wait;
  end process;
end architecture rtl;
