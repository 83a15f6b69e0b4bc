-- An external constant name of a package whose subtype is narrower than the constant it denotes.
package settings is
  constant DEPTH : integer := 16;
  signal ready : integer := 1;
end package settings;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    alias depth is <<constant @work.settings.depth : natural>>;
    alias ready is <<signal @work.settings.ready : integer>>;
  begin
    report "depth " & integer'image(depth) & " ready " & integer'image(ready);
    wait;
  end process;
end architecture sim;
