-- A method of a protected type declared in a process does not reach the process's frame yet: calling a
-- procedure of the process from it is refused at the call.
entity tb is end;
architecture sim of tb is
begin
  process
    variable hits : natural := 0;
    procedure count is begin hits := hits + 1; end;
    type box is protected
      procedure touch;
    end protected;
    type box is protected body
      procedure touch is begin count; end;
    end protected body;
    variable b : box;
  begin
    b.touch;
    report "hits " & integer'image(hits);
    wait;
  end process;
end;
