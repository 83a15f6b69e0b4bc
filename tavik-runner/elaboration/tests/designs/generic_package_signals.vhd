-- A signal of a generic package instance, of the instance's generic type with its generic default.
package sig_pkg is
  generic (type t; init : t);
  signal s : t := init;
end package;
package bit_sig is new work.sig_pkg generic map (t => bit, init => '1');
entity tb is end;
architecture a of tb is begin
  process begin
    report bit'image(work.bit_sig.s);
    work.bit_sig.s <= '0';
    wait for 1 ns;
    report bit'image(work.bit_sig.s);
    wait;
  end process;
end;
