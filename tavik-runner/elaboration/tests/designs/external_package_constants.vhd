package settings is
  constant rate : integer := 115200;
  constant name_length : integer := rate / 1000;
end package;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    alias baud is <<constant @work.settings.rate : integer>>;
  begin
    report "rate " & integer'image(baud) & " length " &
      integer'image(<<constant @work.settings.name_length : integer>>);
    wait;
  end process;
end architecture;
