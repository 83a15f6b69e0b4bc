package types is
  type int_arr is array (natural range <>) of integer;
  type cfg_t is record
    width : natural;
    taps : int_arr(0 to 2);
  end record;
end package;

use work.types.all;
entity child is
  generic (name : string; coef : int_arr(0 to 3); cfg : cfg_t);
end entity;
architecture a of child is
begin
  process begin
    report name & " coef " & integer'image(coef(0)) & " " & integer'image(coef(1)) & " " & integer'image(coef(2)) & " " & integer'image(coef(3));
    report name & " cfg " & integer'image(cfg.width) & " " & integer'image(cfg.taps(0)) & " " & integer'image(cfg.taps(1)) & " " & integer'image(cfg.taps(2));
    wait;
  end process;
end architecture;

use work.types.all;
entity tb is end entity;
architecture a of tb is
  component child is
    generic (name : string; coef : int_arr(0 to 3); cfg : cfg_t);
  end component;
  constant k : integer := 4;
begin
  u1 : entity work.child generic map ("u1", coef(0) => 3, coef(1) => 5, coef(2 to 3) => (7, 9),
                                      cfg.width => 8, cfg.taps(0) => k, cfg.taps(1 to 2) => (k + 1, k * 2));
  g : for i in 1 to 2 generate
    u2 : child generic map (name => "u2", coef(3) => i, coef(0 to 2) => (others => i * 10),
                            cfg.taps => (1, 2, 3), cfg.width => i);
  end generate;
  process begin
    wait;
  end process;
end architecture;
